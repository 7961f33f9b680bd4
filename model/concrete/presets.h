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
    std::string_view fc;       // compressive strength text (characteristic, Table 4.1.3)
    std::string_view ft;       // tensile strength text (characteristic, Table 4.1.3)
    std::string_view modulus;  // elastic modulus text (Table 4.1.5)
    // The design strengths of GB 50010-2010 Table 4.1.4-1 (fc) and 4.1.4-2
    // (ft), for the design basis (model/concrete/basis.h).
    std::string_view designfc;
    std::string_view designft;
};

inline constexpr std::array<ClassPreset, 14> classpresets = {{
    {"C15", "10.0", "1.27", "22000", "7.2", "0.91"},
    {"C20", "13.4", "1.54", "25500", "9.6", "1.10"},
    {"C25", "16.7", "1.78", "28000", "11.9", "1.27"},
    {"C30", "20.1", "2.01", "30000", "14.3", "1.43"},
    {"C35", "23.4", "2.20", "31500", "16.7", "1.57"},
    {"C40", "26.8", "2.39", "32500", "19.1", "1.71"},
    {"C45", "29.6", "2.51", "33500", "21.1", "1.80"},
    {"C50", "32.4", "2.64", "34500", "23.1", "1.89"},
    {"C55", "35.5", "2.74", "35500", "25.3", "1.96"},
    {"C60", "38.5", "2.85", "36000", "27.5", "2.04"},
    {"C65", "41.5", "2.93", "36500", "29.7", "2.09"},
    {"C70", "44.5", "2.99", "37000", "31.8", "2.14"},
    {"C75", "47.4", "3.05", "37500", "33.8", "2.18"},
    {"C80", "50.2", "3.11", "38000", "35.9", "2.22"},
}};

// The row for a selected index of the class list; none for an index outside
// the table (for example -1 when nothing is selected).
inline std::optional<ClassPreset> presetat(int index) {
    if (index < 0 || index >= static_cast<int>(classpresets.size())) return std::nullopt;
    return classpresets[static_cast<std::size_t>(index)];
}

}  // namespace orlith
