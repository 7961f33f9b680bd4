// SPDX-License-Identifier: MIT
// How many rounds a randomised test runs: its default, or more on demand
// through an environment variable.
#pragma once

#include <cstdlib>

namespace orlith {

inline long runcount(const char* variable, long fallback) {
    const char* asked = std::getenv(variable);
    return asked ? std::atol(asked) : fallback;
}

}  // namespace orlith
