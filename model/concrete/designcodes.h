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

// Marks a text for the translations (lupdate reads the mark, the sheet
// translates the text where it lays it out); the model itself is English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The values a code's curves are worked out with, which the sheet and the
// CSV state beside its formulas.
enum class Coefficient { EpsC, AlphaA, AlphaD, AlphaC, N, EpsT, AlphaT };

// A coefficient of a calculation: the peak strains the model keeps, the
// branch parameters its curves were computed with.
constexpr double coefficientvalue(const Model& model, const CurveParameters& k, Coefficient c) {
    switch (c) {
        case Coefficient::EpsC:
            return model.epsc;
        case Coefficient::AlphaA:
            return k.alphaa;
        case Coefficient::AlphaD:
            return k.alphad;
        case Coefficient::AlphaC:
            return k.alphac;
        case Coefficient::N:
            return k.n;
        case Coefficient::EpsT:
            return model.epst;
        case Coefficient::AlphaT:
            return k.alphat;
    }
    return 0;
}

// A coefficient as the report's CSV names it ("alpha_c").
struct CodeCoefficient {
    Coefficient which;
    std::string_view csvkey;
};

struct DesignCodeInfo {
    DesignCode code;
    std::string_view key;    // "2002": as the command line and project files write it
    std::string_view title;  // "GB 50010-2002": as the list, reports and messages name it
    bool readsmodulus;       // whether its curves read the elastic modulus
    // Whether other programs' materials (Abaqus, OpenSees) are made from its
    // curves: their writers take these alone.
    bool handedover;
    // The coefficients in the order the CSV and the sheet give them: the
    // compression curve's three, then the tension curve's two.
    std::array<CodeCoefficient, 5> coefficients;
    // The sheet's calculation, in the sheet's context of translation: the
    // compression formula, its values (%1 to %3: the first three
    // coefficients), the tension formula, its values (%1, %2: the last two).
    std::array<const char*, 4> sheetlines;
};

// In the order of the window's list; the first is the default.
inline constexpr std::array<DesignCodeInfo, 2> kDesignCodes = {{
    {DesignCode::GB2002,
     "2002",
     "GB 50010-2002",
     false,
     false,
     {{{Coefficient::EpsC, "eps_c"},
       {Coefficient::AlphaA, "alpha_a"},
       {Coefficient::AlphaD, "alpha_d"},
       {Coefficient::EpsT, "eps_t"},
       {Coefficient::AlphaT, "alpha_t"}}},
     {QT_TRANSLATE_NOOP(
          "orlith::Handover",
          "GB 50010-2002, Appendix C: compression, x = ε / εc, y = σ / fc; "
          "y = αa x + (3 − 2αa) x² + (αa − 2) x³ for x ≤ 1, y = x / (αd (x − 1)² + x) "
          "for x > 1:"),
      QT_TRANSLATE_NOOP("orlith::Handover", "εc = %1, αa = %2, αd = %3"),
      QT_TRANSLATE_NOOP("orlith::Handover",
                        "tension, x = ε / εt, y = σ / ft; y = 1.2 x − 0.2 x⁶ for x ≤ 1, "
                        "y = x / (αt (x − 1)^1.7 + x) for x > 1:"),
      QT_TRANSLATE_NOOP("orlith::Handover", "εt = %1, αt = %2")}},
    {DesignCode::GB2010,
     "2010",
     "GB 50010-2010",
     true,
     true,
     {{{Coefficient::EpsC, "eps_c_r"},
       {Coefficient::AlphaC, "alpha_c"},
       {Coefficient::N, "n"},
       {Coefficient::EpsT, "eps_t_r"},
       {Coefficient::AlphaT, "alpha_t"}}},
     {QT_TRANSLATE_NOOP("orlith::Handover",
                        "GB 50010-2010, Appendix C.2.4: compression, x = ε / εc,r, y = σ / fc,r; "
                        "y = n x / (n − 1 + xⁿ) for x ≤ 1, y = x / (αc (x − 1)² + x) for x > 1,"),
      QT_TRANSLATE_NOOP("orlith::Handover",
                        "with n = Ec εc,r / (Ec εc,r − fc,r): εc,r = %1, αc = %2, n = %3"),
      QT_TRANSLATE_NOOP("orlith::Handover",
                        "Appendix C.2.3: tension, x = ε / εt,r, y = σ / ft,r; y = 1.2 x − 0.2 x⁶ "
                        "for x ≤ 1, y = x / (αt (x − 1)^1.7 + x) for x > 1:"),
      QT_TRANSLATE_NOOP("orlith::Handover", "εt,r = %1, αt = %2")}},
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
