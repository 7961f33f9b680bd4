// SPDX-License-Identifier: MIT
#include "model/concrete/basis.h"

#include <cmath>

#include "model/common/alternatives.h"
#include "model/common/numbertext.h"

namespace orlith {

const BasisInfo& basisinfo(StrengthBasis basis) {
    for (const BasisInfo& info : kStrengthBases)
        if (info.basis == basis) return info;
    return kStrengthBases.front();
}

std::optional<StrengthBasis> basisforkey(std::string_view key) {
    for (const BasisInfo& info : kStrengthBases)
        if (info.key == key) return info.basis;
    return std::nullopt;
}

std::string basiskeys() {
    return alternatives(kStrengthBases, [](const BasisInfo& info) { return info.key; });
}

long double meanstrength(long double fk, long double cov) {
    return fk / (1 - 1.645L * cov);
}

void checkcov(double cov) {
    if (!(cov > 0 && cov <= kCovMax))
        throw BasisError(
            "The mean strengths need δ, the coefficient of variation, above 0 and "
            "at most " +
            shortesttext(kCovMax) + ", and it is " + shortesttext(cov));
}

namespace {

std::string meantext(std::string_view characteristic, double cov) {
    return shortesttext(storedouble(meanstrength(parsenumber(characteristic, "."), cov)));
}

}  // namespace

ClassStrengths classstrengths(const ClassPreset& preset, const BasisChoice& basis) {
    switch (basis.basis) {
        case StrengthBasis::Design:
            return {std::string(preset.designfc), std::string(preset.designft)};
        case StrengthBasis::Mean:
            checkcov(basis.cov);
            return {meantext(preset.fc, basis.cov), meantext(preset.ft, basis.cov)};
        case StrengthBasis::Characteristic:
            break;
    }
    return {std::string(preset.fc), std::string(preset.ft)};
}

std::string strengthstatement(std::string_view name, std::string_view symbol, double value,
                              std::string_view separator) {
    return std::string(name) + ",r = " + std::string(symbol) + " = " +
           withseparator(shortesttext(value), separator) + " N/mm²";
}

std::string fcstatement(const BasisChoice& basis, double fc, std::string_view separator) {
    return strengthstatement("fc", basisinfo(basis.basis).fcsymbol, fc, separator);
}

std::string ftstatement(const BasisChoice& basis, double ft, std::string_view separator) {
    return strengthstatement("ft", basisinfo(basis.basis).ftsymbol, ft, separator);
}

std::string basisstatement(const BasisChoice& basis, bool byclass, std::string_view separator) {
    const BasisInfo& info = basisinfo(basis.basis);
    std::string out = std::string(info.key) + " strengths";
    if (basis.basis == StrengthBasis::Mean) {
        if (byclass) out += ", " + std::string(info.source);
        if (basis.cov > 0) out += ", δ = " + withseparator(shortesttext(basis.cov), separator);
    } else if (byclass) {
        out += ", " + std::string(info.source);
    }
    return out;
}

std::string strengthsline(const BasisChoice& basis, bool byclass, double fc, double ft, double ec) {
    return fcstatement(basis, fc, ".") + ", " + ftstatement(basis, ft, ".") + ", Ec " +
           shortesttext(ec) + " N/mm²; " + basisstatement(basis, byclass, ".");
}

}  // namespace orlith
