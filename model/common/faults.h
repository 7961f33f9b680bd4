// SPDX-License-Identifier: MIT
// Floating-point faults and the checks that raise them.
//
// The program treats a floating-point fault as an error the user sees, with a
// fixed message. Rather than trapping in hardware, each operation that can
// fault is checked explicitly where it happens: a store to double, a division,
// and the rounding of a pixel coordinate to an integer.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision must be the x87 80-bit format");

namespace orlith {

// Any error that ends a user action with a message box. The message is shown
// as it stands (the box adds the closing full stop). It is kept whole: what()
// would end it at a NUL that a quoted text can hold.
class Failure : public std::runtime_error {
  public:
    explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}
    explicit Failure(const char* message) : Failure(std::string(message)) {}
    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

// Rounds an extended value to the nearest double (ties to even), as every
// stored value is; a magnitude beyond the double range is an overflow.
double storedouble(long double value);

// a / b in extended precision; a zero divisor faults: 0/0 is an invalid
// operation, anything else over zero a division by zero.
long double divide(long double a, long double b);

// Rounds to the nearest integer, ties to even; a value outside the signed
// 64-bit range is an invalid operation.
std::int64_t roundinteger(long double value);

}  // namespace orlith
