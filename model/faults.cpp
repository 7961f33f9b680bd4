#include "model/faults.h"

#include <cmath>

namespace orlith {

double storedouble(long double value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) throw Failure(kOverflow);
    return stored;
}

long double divide(long double a, long double b) {
    if (b == 0.0L) throw Failure(a == 0.0L || std::isnan(a) ? kInvalidOperation : kDivisionByZero);
    return a / b;
}

std::int64_t roundinteger(long double value) {
    // nearbyintl rounds in the current mode, which the program never changes
    // from round-to-nearest-even. The range is checked on the rounded value, so
    // 2^63 - 0.5 (which rounds up to 2^63) faults too.
    const long double rounded = std::nearbyintl(value);
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63, exact
    if (!(rounded >= -kLimit && rounded < kLimit)) throw Failure(kInvalidOperation);
    return static_cast<std::int64_t>(rounded);
}

}  // namespace orlith
