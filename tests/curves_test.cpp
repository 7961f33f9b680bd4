// SPDX-License-Identifier: MIT
#include "model/curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/numbertext.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

// Seven significant digits, as the worked example gives them.
void expectclose(double got, double expected, const char* what) {
    EXPECT_NEAR(got, expected, std::fabs(expected) * 6e-7) << what;
}

TEST(ComputeCurves, WorkedExampleForFc20Ft2) {
    Model m;
    m.fc = 20;
    m.ft = 2.0;
    const CurveParameters p = computecurves(m);
    EXPECT_EQ(m.compeak, 20.0);
    EXPECT_NEAR(m.epsc, 0.001467787874, 1e-15);
    EXPECT_NEAR(p.alphaa, 2.149878787576, 1e-12);
    EXPECT_NEAR(p.alphad, 0.738696969, 1e-9);
    EXPECT_NEAR(m.epst, 9.457142866e-5, 1e-15);
    EXPECT_NEAR(p.alphat, 1.24714285772, 1e-11);

    struct Row {
        int sample;
        double comstrain, comstress, tenstrain, tenstress;
    };
    const Row rows[] = {
        {1, 1.467788e-4, 4.042804, 9.457143e-6, 0.2399996},
        {3, 4.403364e-4, 10.64064, 2.837143e-5, 0.7197084},
        {11, 0.001614567, 19.86659, 1.040286e-4, 1.955758},
        {20, 0.002935576, 14.60549, 1.891429e-4, 1.231852},
        {50, 0.007338939, 5.945603, 4.728571e-4, 0.5505117},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sample);
        expectclose(m.comstrain[r.sample - 1], r.comstrain, "comstrain");
        expectclose(m.comstress[r.sample - 1], r.comstress, "comstress");
        expectclose(m.tenstrain[r.sample - 1], r.tenstrain, "tenstrain");
        expectclose(m.tenstress[r.sample - 1], r.tenstress, "tenstress");
    }
    // The peak is sample 10, exactly.
    EXPECT_EQ(m.comstrain[9], m.epsc);
    EXPECT_EQ(m.comstress[9], 20.0);
    EXPECT_EQ(m.tenstrain[9], m.epst);
    EXPECT_EQ(m.tenstress[9], 2.0);
}

TEST(ComputeCurves, SampleAbscissaIsTheDoubleNearestToATenth) {
    Model m;
    m.fc = 20;
    m.ft = 2;
    computecurves(m);
    // x of sample 3 is 0.299999999999999988898, not 3 * 0.1 in doubles.
    const double x3 = 0.3;
    EXPECT_EQ(m.comstrain[2], static_cast<double>(static_cast<long double>(x3) * m.epsc));
    EXPECT_NE(m.comstrain[2], static_cast<double>(static_cast<long double>(3 * 0.1) * m.epsc));
    EXPECT_EQ(m.comstrain[49], static_cast<double>(5.0L * m.epsc));
}

TEST(ComputeCurves, PeakEqualsTheStrengthForAnyStrength) {
    for (double fc : {10.0, 13.4, 20.1, 50.2, 3.7}) {
        Model m;
        m.fc = fc;
        m.ft = fc / 10;
        computecurves(m);
        EXPECT_EQ(m.comstress[9], fc);
        EXPECT_EQ(m.tenstress[9], m.ft);
    }
}

TEST(ComputeCurves, ZeroStrengths) {
    Model m;
    computecurves(m);
    EXPECT_EQ(m.compeak, 0.0);
    EXPECT_EQ(m.epsc, static_cast<double>(0.00106163636L));
    EXPECT_EQ(m.epst, static_cast<double>(30.7142857L * 1e-6L));
    for (int i = 0; i < kSamples; ++i) {
        EXPECT_EQ(m.comstress[i], 0.0);
        EXPECT_EQ(m.tenstress[i], 0.0);
    }
}

TEST(ComputeCurves, FcOutsideTheClassRangeGivesNegativeStressesWithoutError) {
    Model m;
    m.fc = 2;
    m.ft = 2;
    const CurveParameters p = computecurves(m);
    EXPECT_NEAR(p.alphad, -0.4642, 1e-4);
    EXPECT_NEAR(m.comstress[37], 47.35, 0.01);
    EXPECT_NEAR(m.comstress[38], -1902, 1);
    for (int i = 38; i < kSamples; ++i) EXPECT_LT(m.comstress[i], 0) << i + 1;
}

TEST(ComputeCurves, ZeroDenominatorStopsAtThatSample) {
    const Model before = fc20model(false);
    Model m = before;
    m.fc = -2.0363094687611176;
    m.ft = 3;
    try {
        computecurves(m);
        FAIL() << "no fault";
    } catch (const Failure& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    EXPECT_EQ(m.compeak, m.fc);
    for (int i = 0; i < 29; ++i) {
        EXPECT_NE(m.comstrain[i], before.comstrain[i]) << i + 1;
        EXPECT_NE(m.comstress[i], before.comstress[i]) << i + 1;
    }
    for (int i = 29; i < kSamples; ++i) {
        EXPECT_EQ(m.comstrain[i], before.comstrain[i]) << i + 1;
        EXPECT_EQ(m.comstress[i], before.comstress[i]) << i + 1;
    }
    EXPECT_EQ(m.epst, before.epst);
    EXPECT_EQ(m.tenstrain, before.tenstrain);
    EXPECT_EQ(m.tenstress, before.tenstress);
}

TEST(ComputeCurves, OverflowAtEpscKeepsEverythingFromThere) {
    const Model before = fc20model(false);
    Model m = before;
    EXPECT_THROW(
        {
            try {
                calculate(m, "1e200", "3", ".");
            } catch (const Failure& e) {
                EXPECT_STREQ(e.what(), "Floating point overflow");
                throw;
            }
        },
        Failure);
    EXPECT_EQ(m.fc, 1e200);
    EXPECT_EQ(m.ft, 3.0);
    EXPECT_EQ(m.compeak, 1e200);
    EXPECT_EQ(m.epsc, before.epsc);
    EXPECT_EQ(m.comstress, before.comstress);
    EXPECT_EQ(m.epst, before.epst);
}

TEST(ComputeCurves, NoOverflowUpToTheStatedBounds) {
    Model m;
    m.fc = 1e104;
    m.ft = 1e154;
    EXPECT_NO_THROW(computecurves(m));
}

TEST(Calculate, OverflowingTextKeepsTheVariable) {
    Model m = fc20model(false);
    try {
        calculate(m, "1e400", "2.0", ".");
        FAIL();
    } catch (const Failure& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(m.fc, 20.0);
    try {
        calculate(m, "30", "-1E400", ".");
        FAIL();
    } catch (const Failure& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(m.fc, 30.0);
    EXPECT_EQ(m.ft, 2.0);
}

TEST(Calculate, InvalidFtAfterValidFcKeepsTheCurves) {
    const Model before = fc20model(false);
    Model m = before;
    try {
        calculate(m, "30", "x", ".");
        FAIL();
    } catch (const InputError& e) {
        EXPECT_EQ(e.message(), "'x' is not a valid floating point value");
        EXPECT_EQ(e.input(), CalculationInput::Ft);
    }
    EXPECT_EQ(m.fc, 30.0);
    EXPECT_EQ(m.ft, before.ft);
    EXPECT_EQ(m.compeak, before.compeak);
    EXPECT_EQ(m.comstress, before.comstress);
    calculate(m, "30", "2.5", ".");
    EXPECT_EQ(m.compeak, 30.0);
    EXPECT_EQ(m.tenstress[9], 2.5);
}

TEST(Calculate, InvalidFcChangesNothing) {
    const Model before = fc20model(false);
    Model m = before;
    try {
        calculate(m, "20a", "x", ".");
        FAIL();
    } catch (const InputError& e) {
        EXPECT_EQ(e.input(), CalculationInput::Fc);
        EXPECT_EQ(e.text(), "20a");
    }
    EXPECT_EQ(m.fc, before.fc);
    EXPECT_EQ(m.comstrain, before.comstrain);
}

TEST(Calculate, TinyTextsBecomeSubnormalOrZero) {
    Model m;
    calculate(m, "1e-310", "1e-300", ".");
    EXPECT_EQ(m.fc, 1e-310);
    EXPECT_EQ(m.ft, 1e-300);
    // A text too small for a double reads as zero, which no strength is.
    EXPECT_EQ(failuremessage([&] { calculate(m, "2", "1e-400", "."); }),
              "The GB 50010-2002 curves need ft above 0, and ft is 0.000000E+000");
    EXPECT_EQ(m.fc, 1e-310);
}

// A strength of zero or below is no material: refused with either code, with
// its value, and nothing is stored.
TEST(Calculate, StrengthsOfZeroOrBelowAreRefused) {
    struct Case {
        const char* name;
        DesignCode code;
        const char *fc, *ft;
        const char* message;
    };
    const Case cases[] = {
        {"Fc0Code2002", DesignCode::GB2002, "0", "2",
         "The GB 50010-2002 curves need fc above 0, and fc is 0.000000E+000"},
        {"FcMinus20Code2002", DesignCode::GB2002, "-20", "2",
         "The GB 50010-2002 curves need fc above 0, and fc is -2.000000E+001"},
        {"Ft0Code2002", DesignCode::GB2002, "20", "0",
         "The GB 50010-2002 curves need ft above 0, and ft is 0.000000E+000"},
        {"NegativeZeroFt", DesignCode::GB2002, "20", "-0",
         "The GB 50010-2002 curves need ft above 0, and ft is 0.000000E+000"},
        {"Fc0Code2010", DesignCode::GB2010, "0", "2",
         "The GB 50010-2010 curves need fc above 0, and fc is 0.000000E+000"},
        {"FtMinus1Code2010", DesignCode::GB2010, "20", "-1",
         "The GB 50010-2010 curves need ft above 0, and ft is -1.000000E+000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Model before = fc20model(false);
        Model m = before;
        EXPECT_EQ(failuremessage([&] { calculate(m, c.code, c.fc, c.ft, "30000", "."); }),
                  c.message);
        EXPECT_EQ(m.fc, before.fc);
        EXPECT_EQ(m.ft, before.ft);
        EXPECT_EQ(m.comstress, before.comstress);
        EXPECT_EQ(m.tenstress, before.tenstress);
    }
}

}  // namespace
}  // namespace orlith
