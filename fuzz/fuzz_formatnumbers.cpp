// SPDX-License-Identifier: MIT
// Property: a formatted finite value matches its item's grammar and reads back
// within half a unit of its last shown digit (plus the tiny error of the
// 18-digit first rounding).
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "model/common/numbertext.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 12) return 0;
    long double value;
    std::memcpy(&value, data, 10);
    // Only canonical encodings: the explicit integer bit is set exactly when
    // the exponent is not zero. Arithmetic never makes the others.
    const bool integerbit = data[7] & 0x80;
    const bool zeroexponent = data[8] == 0 && (data[9] & 0x7f) == 0;
    if (integerbit == zeroexponent) return 0;
    if (!std::isfinite(value)) return 0;
    const int digits = data[10] % 19;  // 0..18
    const bool exponentitem = data[11] & 1;
    if (exponentitem && digits == 0) return 0;
    const std::string pattern =
        std::string("%0.") + std::to_string(digits) + (exponentitem ? "e" : "f");
    const std::string text = orlith::formatnumbers(pattern, {value}, ".");

    static const std::regex exponentform(R"(-?[0-9]\.[0-9]*E[+-][0-9]{3,4})");
    static const std::regex fixedform(R"(-?(0|[1-9][0-9]{0,17})(\.[0-9]+)?)");
    static const std::regex hugeform(R"(-?[1-9](\.[0-9]*[1-9])?E[0-9]+)");
    // Values near the top of the range would overflow when read back whole, so
    // the shown mantissa is compared with the value scaled by the shown power
    // of ten; unit is the place value of the last digit in that scale.
    long double shown, scaled, unit;
    if (exponentitem || std::regex_match(text, hugeform)) {
        if (exponentitem) {
            if (!std::regex_match(text, exponentform)) std::abort();
            if (text.find('.') + static_cast<std::size_t>(digits) != text.find('E')) std::abort();
        } else if (std::fabs(value) < 9.99999999999999999e17L) {
            std::abort();  // the huge layout only above 1e18
        }
        const long exponent = std::strtol(text.c_str() + text.find('E') + 1, nullptr, 10);
        shown = std::strtold(text.substr(0, text.find('E')).c_str(), nullptr);
        scaled = value / std::pow(10.0L, exponent / 2) / std::pow(10.0L, exponent - exponent / 2);
        unit = std::pow(10.0L, exponentitem ? -(digits - 1) : -17);
    } else {
        if (!std::regex_match(text, fixedform)) std::abort();
        const std::size_t point = text.find('.');
        const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
        if (decimals != static_cast<std::size_t>(digits)) std::abort();
        const std::size_t integerdigits =
            (point == std::string::npos ? text.size() : point) - (text[0] == '-' ? 1 : 0);
        // Beyond 18 significant digits the plain layout pads with zeros.
        const int lost = static_cast<int>(integerdigits) - 18;
        shown = std::strtold(text.c_str(), nullptr);
        scaled = value;
        unit = std::pow(10.0L, lost > -digits ? lost : -digits);
    }
    if (text[0] == '-' && shown == 0) std::abort();  // no negative zero
    // Rounding away from zero may add a full half unit; the 18-digit first
    // rounding and the scaling add a little more.
    const long double error = std::fabs(shown - scaled);
    const long double bound = unit * 0.5L + std::fabs(scaled) * 1e-17L + unit * 1e-15L;
    if (error > bound) std::abort();
    return 0;
}
