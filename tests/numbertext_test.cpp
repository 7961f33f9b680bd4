// SPDX-License-Identifier: MIT
#include "model/common/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/casenames.h"

namespace orlith {
namespace {

struct Reading {
    const char* text;
    long double value;
};

class ReadsNumber : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadsNumber, GivesTheNearestExtendedValue) {
    const Reading& r = GetParam();
    const long double got = parsenumber(r.text, ".");
    EXPECT_EQ(got, r.value) << "text [" << r.text << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadsNumber,
    ::testing::Values(
        Reading{"20", 20}, Reading{"2.0", 2}, Reading{" 20 ", 20}, Reading{"   20", 20},
        Reading{"+5", 5}, Reading{"-3.5", -3.5L}, Reading{".5", 0.5L}, Reading{"5.", 5},
        Reading{"1e3", 1000}, Reading{"2.5E-3", 0.0025L}, Reading{"12e-2", 0.12L}, Reading{".", 0},
        Reading{"+.", 0}, Reading{"-.", 0}, Reading{"1E", 1}, Reading{"1e+", 1}, Reading{"1e-", 1},
        Reading{"1E1000", 1e1000L}, Reading{"1E0500", 1e500L}, Reading{"1E400", 1e400L},
        Reading{"1E-400", 1e-400L}, Reading{"0.1", 0.1L}, Reading{"20.1", 20.1L},
        Reading{"1234567890123456789", 1234567890123456789.0L},
        Reading{"0.0000000000000000000000000001", 1e-28L}, Reading{"1E00000000000000000003", 1000},
        Reading{"000000000000000000000000000000012.5", 12.5L}, Reading{"1E-4999", 0}),
    [](const auto& info) { return casename(info.index, info.param.text); });

class RejectsText : public ::testing::TestWithParam<const char*> {};

TEST_P(RejectsText, WithTheWholeTextInTheMessage) {
    const std::string text = GetParam();
    try {
        parsenumber(text, ".");
        FAIL() << "accepted [" << text << "]";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RejectsText,
                         ::testing::Values("", " ", "   ", "abc", "1,5", "1 000", "- 5", "--5",
                                           "0x10", "1e3.5", "INF", "NAN", "inf", "\t5", "5\t",
                                           "1\t", "1E5000", "1E4999", "-1E4933", "12a", "e5", "+",
                                           "-", "1e++2", "1..2", "1E05000", "5 5"),
                         [](const auto& info) { return casename(info.index, info.param); });

TEST(ParseNumber, TheMessageQuotesTheWholeTextNulsIncluded) {
    const std::string text("12\0x", 4);
    try {
        parsenumber(text, ".");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
        EXPECT_EQ(e.text(), text);
    }
}

TEST(ParseNumber, UsesTheGivenSeparatorOnly) {
    EXPECT_EQ(parsenumber("2,0", ","), 2);
    EXPECT_EQ(parsenumber("2,5", ","), 2.5L);
    EXPECT_THROW(parsenumber("2.0", ","), ConversionError);
    EXPECT_EQ(parsenumber("3\u066B25", "\u066B"), 3.25L);
}

TEST(WithSeparator, FixedTextsReadBackInTheUsersLocale) {
    EXPECT_EQ(withseparator("2.0", "."), "2.0");
    EXPECT_EQ(withseparator("2.20", ","), "2,20");
    EXPECT_EQ(withseparator("30000", ","), "30000");
    EXPECT_EQ(withseparator("0.5", "\u066B"), "0\u066B5");
    for (const char* text : {"2.0", "10.0", "2.20", "50.2"})
        EXPECT_EQ(parsenumber(withseparator(text, ","), ","), parsenumber(text, ".")) << text;
}

TEST(ParseNumber, SignAppliesToZero) {
    EXPECT_TRUE(std::signbit(parsenumber("-0", ".")));
    EXPECT_FALSE(std::signbit(parsenumber("0", ".")));
}

struct Formatting {
    const char* pattern;
    long double value;
    const char* text;
};

class FormatsNumber : public ::testing::TestWithParam<Formatting> {};

TEST_P(FormatsNumber, AsTheRulesSay) {
    const Formatting& f = GetParam();
    EXPECT_EQ(formatnumbers(f.pattern, {f.value}, "."), f.text)
        << f.pattern << " of " << static_cast<double>(f.value);
}

INSTANTIATE_TEST_SUITE_P(
    Exponent, FormatsNumber,
    ::testing::Values(
        Formatting{"%0.4e", 8.0L / static_cast<long double>(0.0006), "1.333E+004"},
        Formatting{"%0.4e", 13333.333333333333333L, "1.333E+004"},
        Formatting{"%0.4e", 12345, "1.235E+004"}, Formatting{"%0.4e", 9.9996L, "1.000E+001"},
        Formatting{"%0.4e", 1e-300, "1.000E-300"}, Formatting{"%0.4e", 1e300, "1.000E+300"},
        Formatting{"%0.4e", -0.0L, "0.000E+000"}, Formatting{"%0.4e", 0, "0.000E+000"},
        Formatting{"%0.4e", 0.0006, "6.000E-004"}, Formatting{"%0.4e", 8, "8.000E+000"},
        Formatting{"%0.4e", -13333.3L, "-1.333E+004"}, Formatting{"%0.4e", 1.2345, "1.234E+000"},
        Formatting{"%0.4e", 1e4000L, "1.000E+4000"}, Formatting{"%0.4e", -0.0006, "-6.000E-004"}),
    [](const auto& info) {
        return casename(info.index, std::string(info.param.pattern) + " " + info.param.text);
    });

INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatsNumber,
    ::testing::Values(Formatting{"%0.4f", 0.0014678, "0.0015"}, Formatting{"%0.1f", 4, "4.0"},
                      Formatting{"%0.4f", 20, "20.0000"}, Formatting{"%0.1f", 20, "20.0"},
                      Formatting{"%0.4f", 0.0012, "0.0012"},
                      Formatting{"%0.4f", 1234567.891, "1234567.8910"},
                      Formatting{"%0.4f", 0.00125, "0.0013"},
                      Formatting{"%0.4f", -0.00006, "-0.0001"},
                      Formatting{"%0.4f", -0.00004, "0.0000"}, Formatting{"%0.4f", 1e-5, "0.0000"},
                      Formatting{"%0.4f", 0.0006, "0.0006"}, Formatting{"%0.1f", 0.25, "0.3"},
                      Formatting{"%0.1f", 0.35, "0.3"}, Formatting{"%0.1f", -3.25, "-3.3"},
                      Formatting{"%0.1f", 2.01, "2.0"}, Formatting{"%0.1f", 9.96, "10.0"},
                      Formatting{"%0.1f", 0.0006, "0.0"}, Formatting{"%0.4f", 0.00006, "0.0001"},
                      Formatting{"%0.1f", -0.0L, "0.0"}, Formatting{"%0.4f", 1e18, "1E0018"},
                      Formatting{"%0.1f", 1e18, "1E18"}, Formatting{"%0.4f", 1.5e20, "1.5E0020"},
                      Formatting{"%0.1f", 1.5e20, "1.5E20"},
                      Formatting{"%0.4f", 999999999999999872.0L, "999999999999999872.0000"},
                      Formatting{"%0.1f", 999999999999999999.9L, "1E18"},
                      Formatting{"%0.0f", 2.5, "3"}, Formatting{"%0.1f", 1e-300, "0.0"}),
    [](const auto& info) {
        return casename(info.index, std::string(info.param.pattern) + " " + info.param.text);
    });

INSTANTIATE_TEST_SUITE_P(
    Special, FormatsNumber,
    ::testing::Values(Formatting{"%0.4e", std::numeric_limits<long double>::infinity(), "INF"},
                      Formatting{"%0.1f", -std::numeric_limits<long double>::infinity(), "-INF"},
                      Formatting{"%0.4e", std::numeric_limits<long double>::quiet_NaN(), "NAN"}),
    [](const auto& info) {
        return casename(info.index, std::string(info.param.pattern) + " " + info.param.text);
    });

TEST(FormatNumbers, CopiesThePatternAroundItems) {
    EXPECT_EQ(formatnumbers("%0.4e,%0.4e", {0.00014678L, 4.0428L}, "."), "1.468E-004,4.043E+000");
    EXPECT_EQ(formatnumbers("a %0.1f%% b", {1}, "."), "a 1.0% b");
}

TEST(FormatNumbers, UsesTheGivenSeparator) {
    EXPECT_EQ(formatnumbers("%0.4e", {0.0006}, ","), "6,000E-004");
    EXPECT_EQ(formatnumbers("%0.4f", {0.0012}, ","), "0,0012");
    EXPECT_EQ(formatnumbers("%0.4e,%0.4e", {0.00014678L, 4.0428L}, ","), "1,468E-004,4,043E+000");
    EXPECT_EQ(formatnumbers("%0.4f", {1.5e20}, ","), "1,5E0020");
}

TEST(FormatNumbers, RejectsUnknownItemsAndMissingValues) {
    EXPECT_THROW(formatnumbers("%d", {1}, "."), std::invalid_argument);
    EXPECT_THROW(formatnumbers("%0.4g", {1}, "."), std::invalid_argument);
    EXPECT_THROW(formatnumbers("%0.4e,%0.4e", {1}, "."), std::invalid_argument);
    EXPECT_THROW(formatnumbers("%0.19e", {1}, "."), std::invalid_argument);
    EXPECT_THROW(formatnumbers("%", {1}, "."), std::invalid_argument);
}

}  // namespace
}  // namespace orlith

namespace orlith {
namespace {

TEST(ReadableText, WholeNumbersInFullOthersShortest) {
    const std::pair<double, const char*> cases[] = {
        {200000, "200000"}, {2.1e5, "210000"}, {-3, "-3"},        {0, "0"},
        {0.002, "0.002"},   {1e15, "1e+15"},   {2.5e5, "250000"}, {1e-7, "1e-07"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(readabletext(value), text) << value;
}

}  // namespace
}  // namespace orlith
