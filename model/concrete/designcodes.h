// SPDX-License-Identifier: MIT
// The design codes whose curves the program computes: one table that the
// window's list, the command line, the reports and the messages take their
// names from. Code that acts on a design code switches over DesignCode with
// no default, so that a new code is a compile error wherever it needs a
// case.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/common/alternatives.h"
#include "model/concrete/model.h"

namespace orlith {

struct DesignCodeInfo {
    DesignCode code;
    std::string_view key;    // "2002": as the command line and project files write it
    std::string_view title;  // "GB 50010-2002": as the list, reports and messages name it
    bool readsmodulus;       // whether its curves read the elastic modulus
};

// In the order of the window's list; the first is the default.
inline constexpr std::array<DesignCodeInfo, 2> kDesignCodes = {{
    {DesignCode::GB2002, "2002", "GB 50010-2002", false},
    {DesignCode::GB2010, "2010", "GB 50010-2010", true},
}};

constexpr const DesignCodeInfo& designcodeinfo(DesignCode code) {
    for (const DesignCodeInfo& info : kDesignCodes)
        if (info.code == code) return info;
    return kDesignCodes.front();  // not reached: every code has its row (checked below)
}

// The code a key names; none for a key no code has.
constexpr std::optional<DesignCode> designcodeforkey(std::string_view key) {
    for (const DesignCodeInfo& info : kDesignCodes)
        if (info.key == key) return info.code;
    return std::nullopt;
}

// "2002 or 2010": the keys, for messages and help.
inline std::string designcodekeys() {
    return alternatives(kDesignCodes, [](const DesignCodeInfo& info) { return info.key; });
}

static_assert(designcodeinfo(DesignCode::GB2002).key == "2002" &&
                  designcodeinfo(DesignCode::GB2010).key == "2010",
              "every design code has its own row");

}  // namespace orlith
