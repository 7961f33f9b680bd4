// SPDX-License-Identifier: MIT
#include "model/handover/report.h"

#include <gtest/gtest.h>

#include "model/backbone/backbone.h"
#include "model/common/faults.h"
#include "model/concrete/curves.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

TEST(ReportCsv, LinesForTheDefaultBackbone) {
    const Model m = fc20model(true);
    const std::string csv = reportcsv(factsof(m));
    const auto has = [&](const std::string& line) {
        return csv.find("\r\n" + line + "\r\n") != std::string::npos;
    };
    const auto starts = [&](const std::string& line) {
        return csv.find("\r\n" + line) != std::string::npos;
    };
    EXPECT_TRUE(csv.starts_with("kind,side,item,strain,stress,value,text\r\n"));
    EXPECT_TRUE(has("input,,code,,,,GB 50010-2002"));
    // Typed strengths, taken as characteristic ones: no table named.
    EXPECT_TRUE(has("input,,basis,,,,characteristic strengths"));
    EXPECT_TRUE(has("input,,fc,,,20,fck"));
    EXPECT_TRUE(has("input,,ft,,,2,ftk"));
    EXPECT_FALSE(starts("input,,class,"));  // 20 and 2.0 are no class's
    EXPECT_FALSE(starts("input,,ec,"));     // the 2002 curves do not read it
    // alpha_a = -6.06060606e-6 fc^2 - 0.012030303 fc + 2.39290909 = 2.14987879 at
    // fc = 20, worked by hand; eps_c is sample 10's strain (x = 1).
    EXPECT_TRUE(starts("coefficient,,alpha_a,,,2.1498787")) << csv.substr(0, 400);
    EXPECT_TRUE(has("coefficient,,eps_c,,,0.001467787874,"));
    EXPECT_TRUE(has("sample,compression,10,0.001467787874,20,,"));
    EXPECT_TRUE(has("sample,tension,10,9.457142866e-05,2,,"));
    EXPECT_TRUE(has("point,compression,Y,6e-04,8,,"));  // the shorter form
    EXPECT_TRUE(has("point,tension,U,0.00012,1,,"));
    // E = 8 / 0.0006 = 13333.33...; FR/FU = 0.8 / 1.
    EXPECT_TRUE(starts("parameter,compression,\"Stiffness, K0 Modulus, E\",,,13333.33333333333"));
    EXPECT_TRUE(has("parameter,tension,Tension Strains FR/FU,,,0.8,8.000E-001"));
    // The parameters in the order of "output data", last: no warning here.
    EXPECT_TRUE(csv.ends_with("parameter,tension,Tension Strains FR/FU,,,0.8,8.000E-001\r\n"));
}

// With 2002 the curves do not read the modulus, but the energy factors do:
// the data says which modulus they were worked from.
TEST(ReportCsv, The2002ModulusIsGivenForTheEnergyFactorsOnly) {
    Model m = fc20model(true);
    m.ec = 25500;
    const std::string csv = reportcsv(factsof(m));
    EXPECT_NE(csv.find("\r\ninput,,ec,,,25500,energy factors only\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\nenergy_factor,compression,U,"), std::string::npos);
}

TEST(ReportCsv, The2010CoefficientsAndAClass) {
    Model m;
    calculate(m, DesignCode::GB2010, "20.1", "2.01", "30000", ".");
    setdefaults(m);
    const std::string csv = reportcsv(factsof(m, "C30"));
    EXPECT_NE(csv.find("\r\ninput,,class,,,,C30\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\ninput,,ec,,,30000,\r\n"), std::string::npos);
    // The check values of the 2010 curves for C30: alpha_c 0.75042137, n
    // 1.83632078.
    EXPECT_NE(csv.find("\r\ncoefficient,,alpha_c,,,0.750421"), std::string::npos);
    EXPECT_NE(csv.find("\r\ncoefficient,,n,,,1.836320"), std::string::npos);
}

TEST(ReportCsv, ParametersThatCannotBeFormedRaiseTheOutputFault) {
    Model m = fc20model(false);  // every point at zero: 0 / 0
    EXPECT_EQ(failuremessage([&] { reportcsv(factsof(m)); }), "Invalid floating point operation");
}

}  // namespace
}  // namespace orlith
