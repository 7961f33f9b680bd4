// SPDX-License-Identifier: MIT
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

// Writes bytes to the file `name` (relative to the working directory, or
// absolute), replacing an earlier file. The bytes go to a temporary file
// beside it that is renamed over it only once it is complete, so a failed
// write leaves the earlier file as it was. A symbolic link is written
// through, to the file it names. Where the file cannot be replaced but can be
// written (a directory this user may not add files to, another user's file in
// a sticky directory, a file with other hard links) it is written in place.
// Throws Failure with "Cannot create file "<path>". <reason>" or "Stream write
// error".
void writefile(const std::string& name, std::string_view bytes);

// Writes comptext to comp.txt in the current working directory.
void exportcurve(const Model& model, std::string_view separator);

}  // namespace orlith
