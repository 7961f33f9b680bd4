// SPDX-License-Identifier: MIT
// Export of the compression curve to comp.txt in the working directory.
#pragma once

#include <string>
#include <string_view>

#include "model/concrete/model.h"

namespace orlith {

inline constexpr const char* kExportName = "comp.txt";

// The file's bytes: the header "strain,stress" and one "%0.4e,%0.4e" line per
// compression sample, every line ending in CR LF.
std::string comptext(const Model& model, std::string_view separator);

// Writes comptext to comp.txt in the current working directory, by writefile.
// Throws WriteError, whose message() is what the window shows.
void exportcurve(const Model& model, std::string_view separator);

}  // namespace orlith
