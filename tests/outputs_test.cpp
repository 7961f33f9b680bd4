// SPDX-License-Identifier: MIT
#include "model/backbone/outputs.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/backbone/backbone.h"
#include "model/common/faults.h"

namespace orlith {
namespace {

using Written = std::vector<std::pair<int, std::string>>;

Written run(const Model& m, std::string_view separator = ".") {
    Written written;
    outputparameters(m, separator, [&](int field, const std::string& text) {
        written.emplace_back(field, text);
    });
    return written;
}

// What was written before a failure, and its message.
std::pair<Written, std::string> runfailing(const Model& m) {
    Written written;
    try {
        outputparameters(
            m, ".", [&](int field, const std::string& text) { written.emplace_back(field, text); });
    } catch (const Failure& e) {
        return {written, e.what()};
    }
    return {written, ""};
}

TEST(OutputParameters, DefaultBackboneInOrder) {
    Model m;
    setdefaults(m);
    const Written expected = {{6, "1.333E+004"},  {9, "8.000E+000"},  {10, "1.000E+001"},
                              {7, "6.000E-001"},  {8, "1.000E+000"},  {13, "1.200E-003"},
                              {14, "5.000E-003"}, {11, "1.200E-004"}, {12, "1.800E-004"},
                              {17, "2.500E-003"}, {18, "4.700E-003"}, {15, "1.400E-004"},
                              {16, "1.600E-004"}, {20, "8.000E-001"}, {19, "8.000E-001"}};
    EXPECT_EQ(run(m), expected);
    EXPECT_EQ(run(m, ",").front().second, "1,333E+004");
}

TEST(OutputParameters, QuotientsStayInExtendedPrecision) {
    // 12345 / 10000 in extended precision lies within 1e-19 of the tie 1.2345
    // and rounds away to 1.235; the double nearest to it lies below the tie
    // and would print 1.234.
    Model m;
    setdefaults(m);
    m.compoint[0] = {10000, 12345};
    m.compoint[1].stress = 10000;
    m.compoint[3].stress = 12345;
    m.tenpoint[1].stress = 10000;
    m.tenpoint[3].stress = 12345;
    const Written w = run(m);
    EXPECT_EQ(w[0].second, "1.235E+000");
    EXPECT_EQ(w[13].second, "1.235E+000");
    EXPECT_EQ(w[14].second, "1.235E+000");
}

TEST(OutputParameters, NegativeValuesKeepTheirSign) {
    Model m;
    setdefaults(m);
    m.compoint[1].strain = -0.0006;
    EXPECT_EQ(run(m)[5], (std::pair<int, std::string>{13, "-6.000E-004"}));
}

struct FailingCase {
    const char* name;
    void (*prepare)(Model&);
    std::size_t rowswritten;
    const char* message;
};

class OutputFailure : public ::testing::TestWithParam<FailingCase> {};

TEST_P(OutputFailure, LeavesExactlyTheEarlierRows) {
    Model m;
    setdefaults(m);
    GetParam().prepare(m);
    const auto [written, message] = runfailing(m);
    EXPECT_EQ(written.size(), GetParam().rowswritten);
    EXPECT_EQ(message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutputFailure,
    ::testing::Values(FailingCase{"AllZero", [](Model& m) { m = Model{}; }, 0,
                                  "Invalid floating point operation"},
                      FailingCase{"YStrainZero", [](Model& m) { m.compoint[0].strain = 0; }, 0,
                                  "Floating point division by zero"},
                      FailingCase{"CompressionUZero", [](Model& m) { m.compoint[1].stress = 0; },
                                  13, "Floating point division by zero"},
                      FailingCase{"CompressionUAndRZero",
                                  [](Model& m) {
                                      m.compoint[1].stress = 0;
                                      m.compoint[3].stress = 0;
                                  },
                                  13, "Invalid floating point operation"},
                      FailingCase{"TensionUZero", [](Model& m) { m.tenpoint[1].stress = 0; }, 14,
                                  "Floating point division by zero"},
                      FailingCase{"TensionYStrainZeroIsFine",
                                  [](Model& m) { m.tenpoint[0].strain = 0; }, 15, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orlith
