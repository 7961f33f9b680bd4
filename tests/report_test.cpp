// SPDX-License-Identifier: MIT
#include "model/report.h"

#include <gtest/gtest.h>

#include "model/faults.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

TEST(ReportCsv, LinesForTheDefaultBackbone) {
    const Model m = fc20model(true);
    const std::string csv = reportcsv(m);
    const auto has = [&](const std::string& line) {
        return csv.find("\r\n" + line + "\r\n") != std::string::npos;
    };
    EXPECT_TRUE(has("sample,compression,10,0.001467787874,20,"));
    EXPECT_TRUE(has("sample,tension,10,9.457142866e-05,2,"));
    EXPECT_TRUE(has("point,compression,Y,6e-04,8,"));  // the shorter form
    EXPECT_TRUE(has("point,tension,U,0.00012,1,"));
    EXPECT_TRUE(has("parameter,compression,\"Stiffness, K0 Modulus, E\",,,1.333E+004"));
    EXPECT_TRUE(has("parameter,tension,Tension Strains FR/FU,,,8.000E-001"));
    // The parameters in the order of "output data", last.
    EXPECT_TRUE(csv.ends_with("parameter,tension,Tension Strains FR/FU,,,8.000E-001\r\n"));
}

TEST(ReportCsv, ParametersThatCannotBeFormedRaiseTheOutputFault) {
    Model m = fc20model(false);  // every point at zero: 0 / 0
    EXPECT_EQ(failuremessage([&] { reportcsv(m); }), "Invalid floating point operation");
}

}  // namespace
}  // namespace orlith
