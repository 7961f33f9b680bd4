// SPDX-License-Identifier: MIT
// The number texts against an exact oracle: the rules of formatting and
// reading carried out with MPFR and GMP, a path of their own that shares
// nothing with the program's (which builds on the C library's conversions),
// over a million random values and a million texts near the midpoints between
// extended values. The seed is fixed; ORLITH_ORACLE_COUNT asks for more.
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "model/common/numbertext.h"
#include "tests/runcount.h"

namespace orlith {
namespace {

long count() {
    return runcount("ORLITH_ORACLE_COUNT", 1000000);
}

// An MPFR number that cleans up after itself.
struct Mpfr {
    explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(value, precision); }
    ~Mpfr() { mpfr_clear(value); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_t value;
};

struct Mpz {
    Mpz() { mpz_init(value); }
    ~Mpz() { mpz_clear(value); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_t value;
};

// A value as the rules see it after both rounding stages: the kept digits
// (no trailing zeros; empty for zero) of 0.d1d2... x 10^exponent.
struct Rounded {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// Stage 1: the magnitude to 18 significant digits, ties to even (MPFR).
// Stage 2: cut after n digits, a half or more rounding away from zero, done
// as integer division of the 18-digit number.
Rounded roundvalue(long double value, bool fixed, int places) {
    Rounded r;
    if (value == 0) return r;
    Mpfr x(64);
    mpfr_set_ld(x.value, std::fabs(value), MPFR_RNDN);  // exact
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, 18, x.value, MPFR_RNDN);
    std::string eighteen = text;
    mpfr_free_str(text);
    long e = exponent;
    long n = fixed ? std::min<long>(e + places, 18) : places;
    Mpz whole, scale, quotient, remainder, twice;
    mpz_set_str(whole.value, eighteen.c_str(), 10);
    std::string kept;
    if (n < 0) return r;  // zero
    if (n >= 18) {
        kept = eighteen;
    } else {
        mpz_ui_pow_ui(scale.value, 10, static_cast<unsigned long>(18 - n));
        mpz_tdiv_qr(quotient.value, remainder.value, whole.value, scale.value);
        mpz_mul_ui(twice.value, remainder.value, 2);
        if (mpz_cmp(twice.value, scale.value) >= 0) mpz_add_ui(quotient.value, quotient.value, 1);
        if (mpz_sgn(quotient.value) == 0) return r;  // zero
        char* digits = mpz_get_str(nullptr, 10, quotient.value);
        kept = digits;
        free(digits);
        if (static_cast<long>(kept.size()) > n) ++e;  // a carry out of the first digit
    }
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    r.negative = std::signbit(value);
    r.digits = kept;
    r.exponent = e;
    return r;
}

std::string padded(long number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    return text;
}

char digitat(const Rounded& r, long index) {
    return index >= 0 && index < static_cast<long>(r.digits.size()) ? r.digits[index] : '0';
}

std::string exponentitem(long double value, int precision) {
    const Rounded r = roundvalue(value, false, precision);
    std::string out = r.negative ? "-" : "";
    out += digitat(r, 0);
    out += '.';
    for (int i = 1; i < precision; ++i) out += digitat(r, i);
    const long shown = r.digits.empty() ? 0 : r.exponent - 1;
    return out + "E" + (shown < 0 ? "-" : "+") + padded(std::labs(shown), 3);
}

std::string fixeditem(long double value, int decimals) {
    const Rounded r = roundvalue(value, true, decimals);
    std::string out = r.negative ? "-" : "";
    if (!r.digits.empty() && r.exponent > 18) {
        out += r.digits[0];
        if (r.digits.size() > 1) out += "." + r.digits.substr(1);
        return out + "E" + padded(r.exponent - 1, decimals <= 4 ? decimals : 0);
    }
    const long integer = r.digits.empty() ? 0 : r.exponent;
    if (integer <= 0) out += '0';
    for (long i = 0; i < integer; ++i) out += digitat(r, i);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += digitat(r, r.exponent + k - 1);
    }
    return out;
}

// An 80-bit extended value from its sign, exponent field and significand.
long double extended(bool negative, unsigned exponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    const std::uint16_t top = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
    std::memcpy(bytes + 8, &top, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Values from every corner the rules have: all exponents, subnormals, the
// ties of either rounding stage and their neighbours, carries.
class Values {
  public:
    explicit Values(std::uint64_t seed) : random_(seed) {}
    long double next() {
        const bool negative = random_() & 1;
        switch (random_() % 6) {
            case 0: {  // any finite value, canonical encoding
                const unsigned exponent = 1 + random_() % 32766;
                return extended(negative, exponent, random_() | (std::uint64_t{1} << 63));
            }
            case 1:  // subnormal (its integer bit clear: set, it would be a pseudo-denormal)
                return extended(negative, 0, random_() >> (1 + random_() % 63));
            case 2: {  // a tie of the 18-digit stage: 19 digits ending in 5
                const std::uint64_t m =
                    1000000000000000000ULL + (random_() % 1700000000000000000ULL) / 10 * 10 + 5;
                return around(negative ? -static_cast<long double>(m) : m);
            }
            case 3: {  // a tie of the cut: P + 1 digits ending in 5, times a power of ten
                const int places = 1 + static_cast<int>(random_() % 6);
                std::string digits = std::to_string(1 + random_() % 9);
                for (int i = 1; i < places; ++i) digits += std::to_string(random_() % 10);
                digits += "5";
                const long e = static_cast<long>(random_() % 9800) - 4900;
                return around(nearest((negative ? "-" : "") + digits + "e" + std::to_string(e)));
            }
            case 4: {  // carries: 9.9995..., 0.99995 at any power of ten
                const std::string nines[] = {
                    "9.9995", "9.99995", "0.95",    "0.99995",
                    "9.5",    "99999.5", "0.00995", "999999999999999999.5"};
                const long e = static_cast<long>(random_() % 200) - 100;
                return around(nearest((negative ? "-" : "") + nines[random_() % 8] + "e" +
                                      std::to_string(e)));
            }
            default: {  // ordinary sizes, as the program meets them
                std::uniform_real_distribution<double> unit(-12, 12);
                return (negative ? -1 : 1) *
                       std::pow(10.0L, static_cast<long double>(unit(random_)));
            }
        }
    }

  private:
    long double around(long double value) {
        switch (random_() % 3) {
            case 0:
                return std::nextafter(value, static_cast<long double>(INFINITY));
            case 1:
                return std::nextafter(value, static_cast<long double>(-INFINITY));
            default:
                return value;
        }
    }
    static long double nearest(const std::string& text) {
        Mpfr x(64);
        mpfr_set_str(x.value, text.c_str(), 10, MPFR_RNDN);
        return mpfr_get_ld(x.value, MPFR_RNDN);
    }
    std::mt19937_64 random_;
};

TEST(NumberTextOracle, FormattingAgreesWithExactArithmetic) {
    Values values(20261215);
    const long n = count();
    long compared = 0, failures = 0;
    long double previous = 1;
    for (long i = 0; i < n && failures < 20; ++i) {
        const long double v = values.next();
        const auto check = [&](const char* pattern, const std::string& expected,
                               std::initializer_list<long double> args) {
            const std::string got = formatnumbers(pattern, args, ".");
            ++compared;
            if (got == expected) return;
            ++failures;
            char bits[64];
            std::snprintf(bits, sizeof bits, "%La", v);
            ADD_FAILURE() << pattern << " of " << bits << ": got " << got << ", exact " << expected;
        };
        check("%0.4e", exponentitem(v, 4), {v});
        check("%0.4f", fixeditem(v, 4), {v});
        check("%0.1f", fixeditem(v, 1), {v});
        check("%0.4e,%0.4e", exponentitem(previous, 4) + "," + exponentitem(v, 4), {previous, v});
        previous = v;
    }
    RecordProperty("values", static_cast<int>(n));
    RecordProperty("texts", static_cast<int>(compared));
}

// The decimal text of x to `digits` significant digits in the given
// direction, laid out as "d.ddd...e<exponent>"; 0 digits asks for the exact
// expansion.
std::string decimaltext(const mpfr_t x, std::size_t digits, mpfr_rnd_t direction) {
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, digits, x, direction);
    std::string all = text;
    mpfr_free_str(text);
    std::string sign;
    if (all.front() == '-') {
        sign = "-";
        all.erase(0, 1);
    }
    return sign + all.substr(0, 1) + "." + all.substr(1) + "e" + std::to_string(exponent - 1);
}

TEST(NumberTextOracle, ReadingAgreesWithExactArithmetic) {
    std::mt19937_64 random(4951);
    const long n = count();
    const mpfr_exp_t savedmin = mpfr_get_emin(), savedmax = mpfr_get_emax();
    long compared = 0, rejected = 0;
    Mpfr low(64), high(64), middle(66), expected(64);
    for (long i = 0; i < n; ++i) {
        // Two neighbouring extended values and the midpoint between them.
        // Now and then the edges of the range: the top binade near its end
        // (the midpoint above the largest value rounds beyond the range) and
        // the smallest subnormals.
        const bool top = i % 1000 == 1, bottom = i % 1000 == 2;
        const bool subnormal = bottom || random() % 10 == 0;
        const unsigned exponent = subnormal ? 0 : top ? 32766 : 1 + random() % 32766;
        std::uint64_t significand = random();
        if (!subnormal) significand |= std::uint64_t{1} << 63;
        if (top) significand |= ~std::uint64_t{0} << 4;
        if (subnormal) significand >>= bottom ? 61 + random() % 3 : 1 + random() % 63;
        const long double a = extended(false, exponent, significand);
        const long double b = std::nextafter(a, static_cast<long double>(INFINITY));
        mpfr_set_ld(low.value, a, MPFR_RNDN);
        if (std::isinf(b))
            mpfr_set_ui_2exp(high.value, 1, 16384, MPFR_RNDN);  // where the next one would be
        else
            mpfr_set_ld(high.value, b, MPFR_RNDN);
        mpfr_add(middle.value, low.value, high.value, MPFR_RNDN);  // exact at 66 bits
        mpfr_div_2ui(middle.value, middle.value, 1, MPFR_RNDN);
        // A text at the midpoint (exactly, where its expansion is short
        // enough to write), or a few units of its last digit to either side.
        std::string text;
        const long binary = mpfr_get_exp(middle.value);
        const int style = static_cast<int>(random() % 4);
        if (style == 0 && binary > -400 && binary < 200) {
            // 66 bits, of which 66 - binary after the point: that many
            // decimals, and the integer digits, suffice for the exact value.
            const long digits = 70 + std::labs(66 - binary) + std::labs(binary) / 3;
            text = decimaltext(middle.value, static_cast<std::size_t>(digits), MPFR_RNDN);
        } else {
            const std::size_t digits = 20 + random() % 20;
            text = decimaltext(middle.value, digits, style == 1 ? MPFR_RNDD : MPFR_RNDU);
        }
        const bool negative = random() & 1;
        if (negative) text.insert(0, "-");
        if (random() % 8 == 0) text.insert(0, "  ");
        if (random() % 8 == 0) std::replace(text.begin(), text.end(), 'e', 'E');

        // The exact reading: round to 64 bits within the extended range,
        // subnormals included, ties to even.
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
        char* end = nullptr;
        int ternary = mpfr_strtofr(expected.value, text.c_str(), &end, 10, MPFR_RNDN);
        ASSERT_EQ(*end, '\0') << text;
        ternary = mpfr_check_range(expected.value, ternary, MPFR_RNDN);
        mpfr_subnormalize(expected.value, ternary, MPFR_RNDN);
        const bool beyond = mpfr_inf_p(expected.value);
        const long double exact = mpfr_get_ld(expected.value, MPFR_RNDN);
        mpfr_set_emin(savedmin);
        mpfr_set_emax(savedmax);

        ++compared;
        try {
            const long double got = parsenumber(text, ".");
            if (beyond || std::memcmp(&got, &exact, 10) != 0) {
                char a1[64], a2[64];
                std::snprintf(a1, sizeof a1, "%La", got);
                std::snprintf(a2, sizeof a2, "%La", exact);
                ADD_FAILURE() << text << ": got " << a1 << ", exact " << (beyond ? "beyond" : a2);
                if (compared > 50) return;
            }
        } catch (const ConversionError&) {
            ++rejected;
            if (!beyond) {
                ADD_FAILURE() << text << " rejected";
                return;
            }
        }
    }
    RecordProperty("texts", static_cast<int>(compared));
    RecordProperty("beyondrange", static_cast<int>(rejected));
}

}  // namespace
}  // namespace orlith
