// SPDX-License-Identifier: MIT
// The representative strengths a calculation reads (GB 50010-2010 C.2.1
// leaves them to the analysis' purpose): the characteristic strengths of the
// class presets, the design strengths of Table 4.1.4, or the mean strengths
// fm = fk / (1 - 1.645 delta). Every output names the strengths it states
// with their basis: "fc,r = fck = 20.1 N/mm²".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/common/faults.h"
#include "model/concrete/presets.h"

namespace orlith {

enum class StrengthBasis { Characteristic, Design, Mean };

// The basis of the strengths, with the coefficient of variation delta of a
// mean basis (0 where none was given).
struct BasisChoice {
    StrengthBasis basis = StrengthBasis::Characteristic;
    double cov = 0;
    bool operator==(const BasisChoice&) const = default;
};

struct BasisInfo {
    StrengthBasis basis;
    std::string_view key;       // "characteristic": the command line's and the project's word
    std::string_view fcsymbol;  // "fck"
    std::string_view ftsymbol;  // "ftk"
    std::string_view source;    // where the class's values come from
};

inline constexpr std::array<BasisInfo, 3> kStrengthBases = {{
    {StrengthBasis::Characteristic, "characteristic", "fck", "ftk", "GB 50010-2010 Table 4.1.3"},
    {StrengthBasis::Design, "design", "fc", "ft", "GB 50010-2010 Table 4.1.4"},
    {StrengthBasis::Mean, "mean", "fcm", "ftm", "fm = fk / (1 - 1.645 δ), GB 50010-2010 C.2.1"},
}};

const BasisInfo& basisinfo(StrengthBasis basis);
std::optional<StrengthBasis> basisforkey(std::string_view key);
// "characteristic, design or mean".
std::string basiskeys();

// The coefficient of variation a mean basis reads: above 0 and at most 0.3
// (fm = 2 fk there already; 1 / 1.645 would make it infinite).
inline constexpr double kCovMax = 0.3;

// A coefficient of variation outside its range, or a mean basis of a class
// without one.
class BasisError : public Failure {
  public:
    using Failure::Failure;
};

// Throws BasisError unless a mean basis's coefficient of variation lies in
// its range.
void checkcov(double cov);

// The mean strength of a characteristic one: fk / (1 - 1.645 delta).
long double meanstrength(long double fk, long double cov);

// A class's strengths on a basis, as the texts its preset writes into the
// fields (with "."): the preset's own, Table 4.1.4's, or the mean of the
// preset's (the shortest text of its double). A mean basis needs its
// coefficient of variation in range, or BasisError.
struct ClassStrengths {
    std::string fc, ft;
};
ClassStrengths classstrengths(const ClassPreset& preset, const BasisChoice& basis);

// "<name>,r = <symbol> = <value> N/mm²", the value as its shortest text with
// the separator given: how every representative strength is stated.
std::string strengthstatement(std::string_view name, std::string_view symbol, double value,
                              std::string_view separator);

// "fc,r = fck = 20.1 N/mm²" and "ft,r = ftk = 2.01 N/mm²", the values as
// their shortest texts with the separator given.
std::string fcstatement(const BasisChoice& basis, double fc, std::string_view separator);
std::string ftstatement(const BasisChoice& basis, double ft, std::string_view separator);
// What the basis is and where a class's values come from: "characteristic
// strengths, GB 50010-2010 Table 4.1.3" or "mean strengths, fm = fk / (1 -
// 1.645 δ), GB 50010-2010 C.2.1, δ = 0.1"; typed strengths name no table.
std::string basisstatement(const BasisChoice& basis, bool byclass, std::string_view separator);
// The material files' comment on what they were worked from, with ".":
// "fc,r = fck = 20.1 N/mm², ft,r = ftk = 2.01 N/mm², Ec 30000 N/mm²;
// characteristic strengths, GB 50010-2010 Table 4.1.3".
std::string strengthsline(const BasisChoice& basis, bool byclass, double fc, double ft, double ec);

}  // namespace orlith
