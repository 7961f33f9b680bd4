// SPDX-License-Identifier: MIT
#include "model/common/faults.h"

#include <cmath>

namespace orlith {

double storedouble(long double value) {
    // Values reach a store finite; an infinity or NaN here could only come from
    // an extended-range fault upstream, and is reported as that fault.
    if (std::isnan(value)) throw Failure(kInvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) throw Failure(kOverflow);
    return stored;
}

long double divide(long double a, long double b) {
    if (b == 0.0L) throw Failure(a == 0.0L || std::isnan(a) ? kInvalidOperation : kDivisionByZero);
    return a / b;
}

std::int64_t roundinteger(long double value) {
    // Every value from -2^63 up to just below 2^63 - 0.5 rounds into the range;
    // 2^63 - 0.5 itself is a tie that rounds to the even 2^63. llrintl rounds
    // in the current mode, which the program never changes from
    // round-to-nearest-even.
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63, exact
    if (!(value >= -kLimit && value < kLimit - 0.5L)) throw Failure(kInvalidOperation);
    return std::llrintl(value);
}

}  // namespace orlith
