// SPDX-License-Identifier: MIT
// The confined compression curve: the published check case, a table of cases
// against a reference written here from the formulas of Mander, Priestley and
// Park (1988) with Priestley's ultimate strain, and the refusals.
#include "model/concrete/confinement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/concrete/curves.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

// 2010, C40 (fc 26.8, Ec 32500), rho_s 0.012, fyh 400, ke 0.75, eps_su 0.09:
// values to eight digits from a separate double-precision computation.
TEST(Confinement, TheCheckCase) {
    const Model m = curvesof(DesignCode::GB2010, 26.8, 2.39, 32500, {true, 0.012, 400, 0.75, 0.09});
    const ConfinedCurve& c = m.confined;
    ASSERT_TRUE(c.active);
    const auto near = [](double value, double expected) {
        EXPECT_NEAR(value / expected, 1.0, 5e-8) << value << " against " << expected;
    };
    near(c.epsco, 1.59042192e-3);
    near(c.fl, 1.8);
    near(c.fcc, 37.592516);
    near(c.epscc, 4.79278273e-3);
    near(c.r, 1.3181145);
    near(c.epscu, 2.00883087e-2);
    near(m.comstrain[0], 4.01766174e-4);
    near(m.comstress[0], 11.6608812);
    near(m.comstrain[9], 4.01766174e-3);
    near(m.comstress[9], 37.3995758);
    near(m.comstrain[49], 2.00883087e-2);
    near(m.comstress[49], 29.9686217);
    // The tension side is the code's.
    const Model plain = curvesof(DesignCode::GB2010, 26.8, 2.39, 32500, {});
    EXPECT_EQ(m.tenstress, plain.tenstress);
    EXPECT_EQ(m.tenstrain, plain.tenstrain);
    EXPECT_FALSE(plain.confined.active);
}

// The formulas written out again, as a reader of the paper would, in long
// double with the library's pow.
struct Reference {
    long double fl, fcc, epscc, r, epscu;
    std::array<long double, kSamples> strain, stress;
};

Reference mander(long double fco, long double epsco, long double ec, const Confinement& c) {
    Reference out{};
    out.fl = c.ke * c.rhos * c.fyh / 2;
    const long double k = 2.254L * std::sqrt(1 + 7.94L * out.fl / fco) - 2 * out.fl / fco - 1.254L;
    out.fcc = k * fco;
    out.epscc = epsco * (5 * k - 4);
    const long double esec = out.fcc / out.epscc;
    out.r = ec / (ec - esec);
    out.epscu = 0.004L + 1.4L * c.rhos * c.fyh * c.epssu / out.fcc;
    for (int i = 0; i < kSamples; ++i) {
        out.strain[i] = out.epscu * (i + 1) / kSamples;
        const long double x = out.strain[i] / out.epscc;
        out.stress[i] = out.fcc * x * out.r / (out.r - 1 + std::pow(x, out.r));
    }
    return out;
}

struct Case {
    const char* name;
    DesignCode code;
    double fc, ft, ec;
    Confinement confinement;
};

class ConfinedCases : public ::testing::TestWithParam<Case> {};

TEST_P(ConfinedCases, AgreeWithTheReference) {
    const Case& k = GetParam();
    const Model m = curvesof(k.code, k.fc, k.ft, k.ec, k.confinement);
    // The unconfined peak strain is the code curve's.
    EXPECT_EQ(m.confined.epsco, curvesof(k.code, k.fc, k.ft, k.ec, {}).epsc);
    const Reference ref = mander(k.fc, m.confined.epsco, k.ec, k.confinement);
    const auto agree = [](long double value, long double expected) {
        EXPECT_LE(std::fabs(value / expected - 1), 1e-12L)
            << static_cast<double>(value) << " against " << static_cast<double>(expected);
    };
    agree(m.confined.fl, ref.fl);
    agree(m.confined.fcc, ref.fcc);
    agree(m.confined.epscc, ref.epscc);
    agree(m.confined.r, ref.r);
    agree(m.confined.epscu, ref.epscu);
    for (int i = 0; i < kSamples; ++i) {
        SCOPED_TRACE(i + 1);
        agree(m.comstrain[i], ref.strain[i]);
        agree(m.comstress[i], ref.stress[i]);
    }
    // The peak of the samples is near f'cc and never above it.
    const double peak = *std::max_element(m.comstress.begin(), m.comstress.end());
    EXPECT_LE(peak, m.confined.fcc * (1 + 1e-15));
    EXPECT_GT(peak, m.confined.fcc * 0.95);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfinedCases,
                         ::testing::Values(Case{"C30Code2002LightRectangular",
                                                DesignCode::GB2002,
                                                20.1,
                                                2.01,
                                                30000,
                                                {true, 0.002, 300, 0.75, 0.09}},
                                           Case{"C40Code2010CheckInputs",
                                                DesignCode::GB2010,
                                                26.8,
                                                2.39,
                                                32500,
                                                {true, 0.012, 400, 0.75, 0.09}},
                                           Case{"C15Code2010Circular",
                                                DesignCode::GB2010,
                                                10.0,
                                                1.27,
                                                22000,
                                                {true, 0.01, 300, 0.95, 0.12}},
                                           Case{"C60Code2010HeavyCircular",
                                                DesignCode::GB2010,
                                                38.5,
                                                2.85,
                                                36000,
                                                {true, 0.04, 500, 0.95, 0.09}},
                                           Case{"C80Code2002Rectangular",
                                                DesignCode::GB2002,
                                                50.2,
                                                3.11,
                                                38000,
                                                {true, 0.02, 400, 0.75, 0.06}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    DesignCode code;
    const char* fc;
    const char* ec;
    Confinement confinement;
    const char* message;
};

class ConfinementRefuses : public ::testing::TestWithParam<Refusal> {};

// The bounds in the last two messages were worked out by hand from the
// formulas (in double precision, to the seven digits shown).

// Refused before anything is stored: the curves, the backbones and the
// confinement stay as they were.
TEST_P(ConfinementRefuses, NamingTheInputAndChangingNothing) {
    const Refusal& r = GetParam();
    Model m = fc20model(true);
    const Model before = m;
    EXPECT_EQ(failuremessage([&] { calculate(m, r.code, r.fc, "2.0", r.ec, ".", r.confinement); }),
              r.message);
    EXPECT_EQ(m.fc, before.fc);
    EXPECT_EQ(m.ec, before.ec);
    EXPECT_EQ(m.comstrain, before.comstrain);
    EXPECT_EQ(m.comstress, before.comstress);
    EXPECT_EQ(m.tenstress, before.tenstress);
    EXPECT_EQ(m.compoint, before.compoint);
    EXPECT_FALSE(m.confinement.enabled);
    EXPECT_FALSE(m.confined.active);
}

constexpr Confinement kHoops{true, 0.012, 400, 0.75, 0.09};
Confinement with(double Confinement::*field, double value) {
    Confinement c = kHoops;
    c.*field = value;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfinementRefuses,
    ::testing::Values(
        Refusal{"RhoSZero", DesignCode::GB2010, "26.8", "32500", with(&Confinement::rhos, 0),
                "The confined curve needs the volumetric ratio of hoops \xcf\x81s above 0 and at "
                "most 0.1, and it is 0.000000E+000"},
        Refusal{"RhoSAboveATenth", DesignCode::GB2002, "26.8", "32500",
                with(&Confinement::rhos, 0.11),
                "The confined curve needs the volumetric ratio of hoops \xcf\x81s above 0 and at "
                "most 0.1, and it is 1.100000E-001"},
        Refusal{"FyhNegative", DesignCode::GB2010, "26.8", "32500", with(&Confinement::fyh, -400),
                "The confined curve needs a hoop yield strength fyh above 0 and at most 2000, and "
                "it is -4.000000E+002"},
        Refusal{"FyhAbove2000", DesignCode::GB2010, "26.8", "32500",
                with(&Confinement::fyh, 2000.5),
                "The confined curve needs a hoop yield strength fyh above 0 and at most 2000, and "
                "it is 2.000500E+003"},
        Refusal{"KeAboveOne", DesignCode::GB2010, "26.8", "32500", with(&Confinement::ke, 1.05),
                "The confined curve needs a confinement effectiveness ke above 0 and at most 1, "
                "and it is 1.050000E+000"},
        Refusal{"EpsSuNaN", DesignCode::GB2010, "26.8", "32500",
                with(&Confinement::epssu, std::nan("")),
                "The confined curve needs a hoop strain at maximum stress \xce\xb5su above 0 and "
                "at most 0.3, and it is NAN"},
        Refusal{"FcZeroWith2002", DesignCode::GB2002, "0", "32500", kHoops,
                "The GB 50010-2002 curves need fc above 0, and fc is 0.000000E+000"},
        Refusal{"ModulusNotAboveTheSecant", DesignCode::GB2002, "20.1", "5000",
                with(&Confinement::rhos, 0.002),
                "The confined curve needs an elastic modulus above the secant modulus f'cc / "
                "\xce\xb5"
                "cc = 1.003064E+004, and it is 5.000000E+003"},
        Refusal{"UltimateStrainBeforeThePeak", DesignCode::GB2002, "20.1", "30000",
                Confinement{true, 0.04, 500, 1, 0.001},
                "The confined curve needs an ultimate strain \xce\xb5"
                "cu above \xce\xb5"
                "cc = 1.444577E-002, and \xce\xb5"
                "cu is 4.503640E-003"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Confinement, ANonNumberTextNamesItsInput) {
    try {
        readconfinement(ConfinementTexts{"0.012", "4oo", "0.75", "0.09"}, ".");
        ADD_FAILURE() << "read";
    } catch (const InputError& e) {
        EXPECT_EQ(e.input(), CalculationInput::Fyh);
    }
    // Off: no texts to read.
    EXPECT_FALSE(readconfinement(std::nullopt, ".").enabled);
    const Confinement comma =
        readconfinement(ConfinementTexts{"0,012", "400", "0,75", "0,09"}, ",");
    EXPECT_EQ(comma.rhos, 0.012);
    EXPECT_EQ(comma.ke, 0.75);
}

}  // namespace
}  // namespace orlith
