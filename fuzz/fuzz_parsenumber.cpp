// SPDX-License-Identifier: MIT
// Property: a text that parsenumber accepts has the value of its digits,
// correctly rounded to extended precision; glibc's strtold, given the same
// digits in C syntax, is the reference. A rejected text raises the conversion
// error with the whole text.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/common/numbertext.h"

namespace {

// The same text in C syntax: blanks trimmed, the separator as '.', and the
// exponent cut where the reader stops taking digits.
std::string csyntax(std::string_view text, std::string_view separator) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::size_t end = text.size();
    while (end > pos && text[end - 1] == ' ') --end;
    text = text.substr(pos, end - pos);
    bool sawdigit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with(separator)) {
            out += '.';
            i += separator.size() - 1;
        } else if (text[i] == 'e' || text[i] == 'E') {
            if (!sawdigit) out += '0';
            out += 'e';
            std::size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-')) out += text[j++];
            long exponent = 0;
            while (j < text.size() && exponent < 500) exponent = exponent * 10 + (text[j++] - '0');
            out += std::to_string(exponent);
            return out;
        } else {
            if (text[i] >= '0' && text[i] <= '9') sawdigit = true;
            out += text[i];
        }
    }
    if (!sawdigit) out += '0';
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the separator.
    const std::string_view separator = (data[0] & 1) ? "," : ".";
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    long double value;
    try {
        value = orlith::parsenumber(text, separator);
    } catch (const orlith::ConversionError& e) {
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        // The whole message, NUL bytes of the text included.
        if (e.message() != expected) std::abort();
        return 0;
    }
    if (!std::isfinite(value)) std::abort();
    const std::string reference = csyntax(text, separator);
    char* end = nullptr;
    const long double expected = std::strtold(reference.c_str(), &end);
    if (*end != '\0') std::abort();  // accepted a text that is not a number
    if (std::memcmp(&expected, &value, 10) != 0 && !(expected == 0 && value == 0)) std::abort();
    return 0;
}
