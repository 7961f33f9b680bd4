// SPDX-License-Identifier: MIT
// The concrete strength classes offered in the class list, with the texts each
// writes into the fc, ft and elastic-modulus fields (characteristic values in
// N/mm^2). The texts are written as they stand, trailing zeros included.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orlith {

struct ClassPreset {
    std::string_view name;     // item of the class list, "C15" to "C80"
    std::string_view fc;       // compressive strength text
    std::string_view ft;       // tensile strength text
    std::string_view modulus;  // elastic modulus text
};

inline constexpr std::array<ClassPreset, 14> classpresets = {{
    {"C15", "10.0", "1.27", "22000"},
    {"C20", "13.4", "1.54", "25500"},
    {"C25", "16.7", "1.78", "28000"},
    {"C30", "20.1", "2.01", "30000"},
    {"C35", "23.4", "2.20", "31500"},
    {"C40", "26.8", "2.39", "32500"},
    {"C45", "29.6", "2.51", "33500"},
    {"C50", "32.4", "2.64", "34500"},
    {"C55", "35.5", "2.74", "35500"},
    {"C60", "38.5", "2.85", "36000"},
    {"C65", "41.5", "2.93", "36500"},
    {"C70", "44.5", "2.99", "37000"},
    {"C75", "47.4", "3.05", "37500"},
    {"C80", "50.2", "3.11", "38000"},
}};

// The row for a selected index of the class list; none for an index outside
// the table (for example -1 when nothing is selected).
inline std::optional<ClassPreset> presetat(int index) {
    if (index < 0 || index >= static_cast<int>(classpresets.size())) return std::nullopt;
    return classpresets[static_cast<std::size_t>(index)];
}

}  // namespace orlith
