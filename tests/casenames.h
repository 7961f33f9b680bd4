// SPDX-License-Identifier: MIT
// Names for the rows of table-driven tests, so that a failure names its case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace orlith {

// The row's position and its text with everything but letters and digits
// turned into "_" (test names allow nothing else): row 3 "2.5E-3" is
// "row3_2_5E_3".
inline std::string casename(std::size_t index, std::string_view text) {
    std::string name = "row" + std::to_string(index) + "_";
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace orlith
