// SPDX-License-Identifier: MIT
#include "model/concrete/curves.h"

#include <gtest/gtest.h>

#include <map>

#include <cmath>

#include "model/common/numbertext.h"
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
    m.fc = 1e200;
    m.ft = 3;
    EXPECT_EQ(failuremessage([&] { computecurves(m); }), "Floating point overflow");
    EXPECT_EQ(m.compeak, 1e200);
    EXPECT_EQ(m.epsc, before.epsc);
    EXPECT_EQ(m.comstress, before.comstress);
    EXPECT_EQ(m.epst, before.epst);
    // "input" refuses such a strength before anything is stored.
    Model refused = before;
    EXPECT_EQ(failuremessage([&] { calculate(refused, "1e200", "3", "."); }).substr(0, 48),
              "The GB 50010-2002 curves need fc from 8.742 to 1");
    EXPECT_EQ(refused.fc, 20.0);
    EXPECT_EQ(refused.compeak, 20.0);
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
    const Inputs tiny =
        readinputs(DesignCode::GB2002, "", InputTexts{"1e-310", "1e-300", "", std::nullopt}, ".");
    EXPECT_EQ(tiny.fc, 1e-310);
    EXPECT_EQ(tiny.ft, 1e-300);
    // A text too small for a double reads as zero, which no strength is.
    Model m = fc20model(false);
    EXPECT_EQ(failuremessage([&] { calculate(m, "20", "1e-400", "."); }),
              "The GB 50010-2002 curves need ft above 0, and ft is 0.000000E+000");
    EXPECT_EQ(m.ft, 2.0);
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

// Inputs outside the domain of a code's formulas, where a curve would not
// rise to its peak and fall from it without a pole, are refused with the
// input, its value and the bound, and nothing is stored. The bounds are the
// roots of the parameters' quadratics, worked apart from the program:
// alpha_d at fc 8.7416 and 383.9, alpha_a at 182.19, epsc at 254.2 (2002);
// alpha_t at ft 0.0068493, epst at 14.541 (2002); alpha_c = 0.157 fc^0.785
// - 0.905 at fc (0.905 / 0.157)^(1 / 0.785) = 9.3134 (2010).
TEST(Calculate, InputsOutsideTheFormulasDomainAreRefused) {
    struct Case {
        const char* name;
        DesignCode code;
        const char *fc, *ft, *ec;
        const char* message;  // its beginning; empty: taken
    };
    const std::string fc2002 =
        "The GB 50010-2002 curves need fc from 8.742 to 182.2 N/mm², where "
        "the compression curve rises to fc and falls from it without a "
        "pole, and fc is ";
    const std::string ft2002 =
        "The GB 50010-2002 curves need ft from 0.006849 to 14.54 N/mm², "
        "where the tension curve rises to ft and falls from it, and ft is ";
    const std::string fc2010 =
        "The GB 50010-2010 curves need fc above 9.313 N/mm², where alpha_c "
        "is above 0 and the compression curve falls from its peak without "
        "a pole, and fc is ";
    const Case cases[] = {
        {"Fc5Code2002", DesignCode::GB2002, "5", "0.5", "", ""},
        {"Fc8_74Code2002", DesignCode::GB2002, "8.74", "0.9", "", ""},
        {"Fc8_75Code2002", DesignCode::GB2002, "8.75", "0.9", "", nullptr},
        {"Fc182_1Code2002", DesignCode::GB2002, "182.1", "3", "", nullptr},
        {"Fc182_2Code2002", DesignCode::GB2002, "182.2", "3", "", ""},
        {"Fc300Code2002", DesignCode::GB2002, "300", "3", "", ""},
        {"Ft0_005Code2002", DesignCode::GB2002, "20", "0.005", "", ""},
        {"Ft0_007Code2002", DesignCode::GB2002, "20", "0.007", "", nullptr},
        {"Ft14_5Code2002", DesignCode::GB2002, "60", "14.5", "", nullptr},
        {"Ft20Code2002", DesignCode::GB2002, "26.8", "20", "", ""},
        {"Fc5Code2010", DesignCode::GB2010, "5", "0.5", "20000", ""},
        {"Fc9_31Code2010", DesignCode::GB2010, "9.31", "1", "20000", ""},
        {"Fc9_32Code2010", DesignCode::GB2010, "9.32", "1", "20000", nullptr},
        {"Fc300Code2010", DesignCode::GB2010, "300", "3", "32500", ""},
        {"SoftModulusCode2010", DesignCode::GB2010, "26.8", "2.39", "10000", ""},
        {"Ft20Code2010", DesignCode::GB2010, "26.8", "20", "32500", nullptr},
    };
    const std::map<std::string, std::string> messages = {
        {"Fc5Code2002", fc2002 + "5.000000E+000"},
        {"Fc8_74Code2002", fc2002 + "8.740000E+000"},
        {"Fc182_2Code2002", fc2002 + "1.822000E+002"},
        {"Fc300Code2002", fc2002 + "3.000000E+002"},
        {"Ft0_005Code2002", ft2002 + "5.000000E-003"},
        {"Ft20Code2002", ft2002 + "2.000000E+001"},
        {"Fc5Code2010", fc2010 + "5.000000E+000"},
        {"Fc9_31Code2010", fc2010 + "9.310000E+000"},
        // fc / epsc = 300 / ((700 + 172 sqrt(300)) 10^-6) = 81541: far
        // above the range, fc is named, not the modulus.
        {"Fc300Code2010",
         "The GB 50010-2010 curves need fc within the range they cover (20 to 80 N/mm²) unless the "
         "elastic modulus is above fc / epsc = 8.1541"},
        // 26.8 / ((700 + 172 sqrt(26.8)) 10^-6) = 16851.
        {"SoftModulusCode2010",
         "The GB 50010-2010 curves need an elastic modulus above fc / epsc = 1.6850"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Model before = fc20model(false);
        Model m = before;
        const std::string message =
            failuremessage([&] { calculate(m, c.code, c.fc, c.ft, c.ec, "."); });
        if (c.message == nullptr) {
            EXPECT_EQ(message, "");
            continue;
        }
        const std::string& expected = messages.at(c.name);
        EXPECT_EQ(message.substr(0, expected.size()), expected);
        EXPECT_EQ(m.compeak, before.compeak);
        EXPECT_EQ(m.comstress, before.comstress);
        EXPECT_EQ(m.tenstress, before.tenstress);
    }
}

// Both texts are read before any value is checked: an unreadable ft text is
// reported before fc -9's refusal, as "input" has always read them.
TEST(Calculate, BothTextsAreReadBeforeAnyValueIsChecked) {
    Model m = fc20model(false);
    try {
        calculate(m, "-9", "x", ".");
        FAIL() << "no fault";
    } catch (const InputError& e) {
        EXPECT_EQ(e.input(), CalculationInput::Ft);
        EXPECT_EQ(e.message(), "'x' is not a valid floating point value");
    }
    EXPECT_EQ(failuremessage([&] { calculate(m, "-9", "2", "."); }),
              "The GB 50010-2002 curves need fc above 0, and fc is -9.000000E+000");
}

}  // namespace
}  // namespace orlith
