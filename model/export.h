// Export of the compression curve to comp.txt in the working directory.
#pragma once

#include <string>
#include <string_view>

#include "model/model.h"

namespace orlith {

inline constexpr const char* kExportName = "comp.txt";

// The file's bytes: the header "strain,stress" and one "%0.4e,%0.4e" line per
// compression sample, every line ending in CR LF.
std::string comptext(const Model& model, std::string_view separator);

// Writes comptext to comp.txt in the current working directory, replacing an
// earlier file. The bytes go to a temporary file beside it that is renamed over
// comp.txt only once it is complete, so a failed export leaves the earlier
// file as it was. Throws Failure with "Cannot create file "<path>". <reason>"
// or "Stream write error".
void exportcurve(const Model& model, std::string_view separator);

}  // namespace orlith
