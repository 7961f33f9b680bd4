// SPDX-License-Identifier: MIT
#include "model/common/faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/fixtures.h"

namespace orlith {
namespace {

std::string message(const std::function<void()>& action) {
    return failuremessage(action);
}

TEST(StoreDouble, RoundsToNearestAndOverflowsBeyondTheRange) {
    EXPECT_EQ(storedouble(0.1L), 0.1);
    EXPECT_EQ(storedouble(1e-400L), 0.0);
    EXPECT_EQ(storedouble(1e-310L), 1e-310);
    EXPECT_EQ(storedouble(1.7976931348623157e308L), 1.7976931348623157e308);
    EXPECT_EQ(message([] { storedouble(1e400L); }), "Floating point overflow");
    EXPECT_EQ(message([] { storedouble(-1.8e308L); }), "Floating point overflow");
    EXPECT_EQ(message([] { storedouble(std::numeric_limits<long double>::infinity()); }),
              "Floating point overflow");
    EXPECT_EQ(message([] { storedouble(std::numeric_limits<long double>::quiet_NaN()); }),
              "Invalid floating point operation");
}

TEST(Divide, ZeroDivisors) {
    EXPECT_EQ(divide(1, 4), 0.25L);
    EXPECT_EQ(message([] { divide(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(message([] { divide(-1, -0.0L); }), "Floating point division by zero");
    EXPECT_EQ(message([] { divide(0, 0); }), "Invalid floating point operation");
}

TEST(RoundInteger, TiesToEvenAndTheSignedRange) {
    EXPECT_EQ(roundinteger(2.5L), 2);
    EXPECT_EQ(roundinteger(3.5L), 4);
    EXPECT_EQ(roundinteger(-2.5L), -2);
    EXPECT_EQ(roundinteger(115.49999999999999999L), 115);
    constexpr long double two63 = 9223372036854775808.0L;
    EXPECT_EQ(roundinteger(two63 - 1.5L), std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_EQ(roundinteger(two63 - 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(roundinteger(-two63), std::numeric_limits<std::int64_t>::min());
    for (long double bad :
         {two63 - 0.5L, two63, -two63 - 1, 1e30L, std::numeric_limits<long double>::quiet_NaN(),
          -std::numeric_limits<long double>::infinity()})
        EXPECT_EQ(message([&] { roundinteger(bad); }), "Invalid floating point operation");
}

}  // namespace
}  // namespace orlith
