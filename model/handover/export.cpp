// SPDX-License-Identifier: MIT
#include "model/handover/export.h"

#include "model/common/numbertext.h"
#include "model/io/filewriter.h"

namespace orlith {

std::string comptext(const Model& model, std::string_view separator) {
    std::string text = "strain,stress\r\n";
    for (int i = 0; i < kSamples; ++i) {
        text += formatnumbers("%0.4e,%0.4e", {model.comstrain[i], model.comstress[i]}, separator);
        text += "\r\n";
    }
    return text;
}

void exportcurve(const Model& model, std::string_view separator) {
    writefile(kExportName, comptext(model, separator));
}

}  // namespace orlith
