// SPDX-License-Identifier: MIT
// A text as a JSON string, for the outputs written by hand (their numbers
// must be exactly the texts chosen for them).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace orlith {

// Quoted, with the quote, the backslash and the control characters escaped;
// other bytes (UTF-8 included) as they are.
inline std::string jsonquoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace orlith
