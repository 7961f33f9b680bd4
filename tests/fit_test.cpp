// SPDX-License-Identifier: MIT
#include "model/backbone/fit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <limits>
#include <random>

#include "model/backbone/backbone.h"
#include "model/concrete/curves.h"
#include "model/concrete/presets.h"
#include "tests/casenames.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

// The curve as the fit sees it, with plain linear interpolation of our own.
struct Curve {
    std::vector<double> e{0}, s{0};
    int peak = 0;
    Curve(const Samples& strains, const Samples& stresses) {
        e.insert(e.end(), strains.begin(), strains.end());
        s.insert(s.end(), stresses.begin(), stresses.end());
        peak = static_cast<int>(std::max_element(s.begin(), s.end()) - s.begin());
    }
    double last() const { return e.back(); }
    // Stress at strain x (x within the curve).
    long double at(long double x) const {
        std::size_t k = 0;
        while (k + 2 < e.size() && e[k + 1] < x) ++k;
        return s[k] + (s[k + 1] - static_cast<long double>(s[k])) * (x - e[k]) / (e[k + 1] - e[k]);
    }
    // Strain at which the rising branch reaches stress v (0 < v <= peak).
    long double risingat(long double v) const {
        std::size_t k = 0;
        while (static_cast<int>(k) + 1 < peak && s[k + 1] < v) ++k;
        return e[k] + (e[k + 1] - static_cast<long double>(e[k])) * (v - s[k]) / (s[k + 1] - s[k]);
    }
};

struct Strengths {
    const char* name;
    double fc, ft;
    DesignCode code = DesignCode::GB2002;
    double ec = 0;
    Confinement confinement{};
};

Model curvesof(const Strengths& c) {
    return orlith::curvesof(c.code, c.fc, c.ft, c.ec, c.confinement);
}

class FitTest : public ::testing::TestWithParam<Strengths> {};

// The constraints, exactly: the pairs share their stress doubles, X lies at
// the last strain, the points lie on their branches in order, and each point
// on the curve lies on it up to the rounding of its store.
void checkconstraints(const Curve& c, const Backbone& b, bool yoncurve = true) {
    const auto& [y, u, l, r, x] = b;
    EXPECT_EQ(u.stress, l.stress);
    EXPECT_EQ(r.stress, x.stress);
    EXPECT_EQ(x.strain, c.last());
    EXPECT_GT(y.strain, 0);
    EXPECT_LE(y.strain, u.strain);
    EXPECT_LE(u.strain, c.e[c.peak]);
    EXPECT_GE(l.strain, c.e[c.peak]);
    EXPECT_LE(l.strain, r.strain);
    EXPECT_LE(r.strain, x.strain);
    const double scale = c.s[c.peak];
    for (std::size_t k = yoncurve ? 0 : 1; k < 4; ++k) {
        const StrainStress& p = b[k];
        // The stress of the curve at the stored strain: the stored strain is
        // within half an ulp, the slope turns that into a stress error.
        EXPECT_NEAR(static_cast<double>(c.at(p.strain)), p.stress, scale * 1e-12)
            << p.strain << " " << p.stress;
    }
}

TEST_P(FitTest, BothSidesMeetTheConstraints) {
    const Model m = curvesof(GetParam());
    for (const Side side : {Side::Compression, Side::Tension}) {
        SCOPED_TRACE(side == Side::Compression ? "compression" : "tension");
        const Samples& strains = side == Side::Compression ? m.comstrain : m.tenstrain;
        const Samples& stresses = side == Side::Compression ? m.comstress : m.tenstress;
        const Fit fit = fitbackbone(strains, stresses, side);
        checkconstraints(Curve(strains, stresses), fit.points);
        EXPECT_EQ(fit.misfit, backbonemisfit(strains, stresses, fit.points));
    }
}

// A search over a fine grid of every free coordinate, zooming in around its
// best: J is the sum of Y's share, the plateau's and R's, so for each place of
// L the best Y and the best R are found one after the other.
// With a modulus, Y lies on the line of that slope instead of on the curve,
// no higher than U and no further.
long double bruteforce(const Samples& strains, const Samples& stresses, long double modulus = 0) {
    const Curve c(strains, stresses);
    const auto ystress = [&](long double y) { return modulus > 0 ? modulus * y : c.at(y); };
    const auto backbone = [&](long double y, long double t, long double r) {
        const long double s = c.at(t);
        const long double u = c.risingat(s);
        Backbone b{{{static_cast<double>(y), static_cast<double>(ystress(y))},
                    {static_cast<double>(u), static_cast<double>(s)},
                    {static_cast<double>(t), static_cast<double>(s)},
                    {static_cast<double>(r), static_cast<double>(c.at(r))},
                    {c.last(), static_cast<double>(c.at(r))}}};
        return b;
    };
    const auto misfit = [&](long double y, long double t, long double r) {
        return backbonemisfit(strains, stresses, backbone(y, t, r));
    };
    const long double peak = c.e[c.peak], last = c.last();
    long double tlo = peak, thi = last;
    long double best = std::numeric_limits<long double>::infinity(), bt = peak, by = 0, br = 0;
    for (int zoom = 0; zoom < 5; ++zoom) {
        const int steps = zoom == 0 ? 400 : 60;
        for (int i = 0; i <= steps; ++i) {
            const long double t = tlo + (thi - tlo) * i / steps;
            if (!(c.at(t) > 0)) continue;
            const long double u = c.risingat(c.at(t));
            const long double ymax = modulus > 0 ? std::min(u, c.at(t) / modulus) : u;
            const long double ylo = zoom == 0 ? 0 : std::max(0.0L, by - (u / 50) / (1 << zoom));
            const long double yhi = zoom == 0 ? ymax : std::min(ymax, by + (u / 50) / (1 << zoom));
            long double yb = ymax, yf = misfit(ymax, t, t);
            for (int k = 1; k <= 400; ++k) {
                const long double y = ylo + (yhi - ylo) * k / 400;
                if (y <= 0 || y > ymax) continue;
                const long double f = misfit(y, t, t);
                if (f < yf) yf = f, yb = y;
            }
            const long double rlo = zoom == 0 ? t : std::max(t, br - (last / 50) / (1 << zoom));
            const long double rhi =
                zoom == 0 ? last : std::min(last, br + (last / 50) / (1 << zoom));
            long double rb = t, rf = misfit(yb, t, t);
            for (int k = 0; k <= 400; ++k) {
                const long double r = rlo + (rhi - rlo) * k / 400;
                if (r < t || r > last) continue;
                const long double f = misfit(yb, t, r);
                if (f < rf) rf = f, rb = r;
            }
            if (rf < best) best = rf, bt = t, by = yb, br = rb;
        }
        const long double width = (thi - tlo) / (zoom == 0 ? 40 : 6);
        tlo = std::max(peak, bt - width);
        thi = std::min(last, bt + width);
    }
    return best;
}

TEST_P(FitTest, NoBackboneOnAFineGridFitsBetter) {
    const Model m = curvesof(GetParam());
    for (const Side side : {Side::Compression, Side::Tension}) {
        SCOPED_TRACE(side == Side::Compression ? "compression" : "tension");
        const Samples& strains = side == Side::Compression ? m.comstrain : m.tenstrain;
        const Samples& stresses = side == Side::Compression ? m.comstress : m.tenstress;
        const long double fitted = fitbackbone(strains, stresses, side).misfit;
        const long double searched = bruteforce(strains, stresses);
        EXPECT_LE(fitted, searched * (1 + 1e-9L))
            << "fit " << static_cast<double>(fitted) << ", grid " << static_cast<double>(searched);
        // The grid comes close to the fit: the fit is no figure out of reach.
        EXPECT_LE(searched, fitted * (1 + 1e-3L));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, FitTest,
    ::testing::Values(Strengths{"Start", 20, 2.0}, Strengths{"C15", 10.0, 1.27},
                      Strengths{"C30", 20.1, 2.01}, Strengths{"C50", 32.4, 2.64},
                      Strengths{"C80", 50.2, 3.11},
                      // Confined compression curves, which end at
                      // their ultimate strain.
                      Strengths{"C40Confined2010", 26.8, 2.39, DesignCode::GB2010, 32500,
                                Confinement{true, 0.012, 400, 0.75, 0.09}},
                      Strengths{"C30Confined2002Circular", 20.1, 2.01, DesignCode::GB2002, 30000,
                                Confinement{true, 0.03, 500, 0.95, 0.09}}),
    [](const auto& info) { return std::string(info.param.name); });

// Curves on which an earlier search stopped short of the best backbone, with
// J of a better backbone found by an exhaustive search over on-curve
// backbones (exact integrals): the fit must reach it.
TEST(FitBackbone, ReachesBackbonesAnExhaustiveSearchFound) {
    struct Case {
        const char* name;
        DesignCode code;
        double fc, ft, ec;
        long double better;  // J of the compression side
    };
    const Case cases[] = {
        {"Code2002Fc104", DesignCode::GB2002, 104.43057603554699, 1.9260885269706662, 0,
         1.16725233077L},
        {"Code2010Fc51", DesignCode::GB2010, 50.96345544576819, 12.284518763182833,
         79304.691199135515, 0.206320079047L},
        {"Code2010Fc55", DesignCode::GB2010, 54.5451173186731, 1.2135152736146204,
         83050.972114014687, 0.249532143878L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Model m = curvesof({c.name, c.fc, c.ft, c.code, c.ec});
        const Fit fit = fitbackbone(m.comstrain, m.comstress, Side::Compression);
        EXPECT_LE(fit.misfit, c.better * (1 + 1e-10L)) << static_cast<double>(fit.misfit);
    }
}

// Random strengths of both codes, each fit against the zooming grid search:
// seeded, and bounded in time (ORLITH_FIT_SECONDS, 40 s by default).
TEST(FitBackbone, RandomCurvesNoGridSearchFitsBetter) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> unit(0, 1);
    const char* limit = std::getenv("ORLITH_FIT_SECONDS");
    const double seconds = limit ? std::atof(limit) : 40;
    const auto start = std::chrono::steady_clock::now();
    int compared = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
           seconds) {
        Strengths s{"Random", 10 + 100 * unit(random), 1 + 5 * unit(random)};
        if (unit(random) < 0.5) {
            s.code = DesignCode::GB2010;
            const double epsc = (700 + 172 * std::sqrt(s.fc)) * 1e-6;
            s.ec = s.fc / epsc * (1.1 + 3 * unit(random));
        }
        const Model m = curvesof(s);
        for (const Side side : {Side::Compression, Side::Tension}) {
            const Samples& strains = side == Side::Compression ? m.comstrain : m.tenstrain;
            const Samples& stresses = side == Side::Compression ? m.comstress : m.tenstress;
            long double fitted;
            try {
                fitted = fitbackbone(strains, stresses, side).misfit;
            } catch (const FitError&) {
                continue;  // a curve the fit refuses, as its own tests check
            }
            const long double searched = bruteforce(strains, stresses);
            EXPECT_LE(fitted, searched * (1 + 1e-9L))
                << "code " << (s.code == DesignCode::GB2010 ? 2010 : 2002) << " fc "
                << std::setprecision(17) << s.fc << " ft " << s.ft << " ec " << s.ec << " side "
                << (side == Side::Compression ? "compression" : "tension") << ": fit "
                << static_cast<double>(fitted) << ", grid " << static_cast<double>(searched);
            ++compared;
        }
    }
    RecordProperty("compared", compared);
    EXPECT_GE(compared, 2) << "no curve compared in the time given";
}

// Matching Ec: Y on the line of the modulus, the rest on the curve, and no
// backbone of that kind on the zooming grid fits better. (Its J may be below
// the plain fit's: Y off the curve is a different freedom, not a narrower one.)
std::vector<Strengths> matchingeccases() {
    std::vector<Strengths> cases;
    for (const std::size_t k : {1u, 3u, 5u, 7u, 9u, 11u, 13u}) {  // C20 ... C80
        const ClassPreset& p = classpresets[k];
        cases.push_back({p.name.data(), std::stod(std::string(p.fc)), std::stod(std::string(p.ft)),
                         DesignCode::GB2010, std::stod(std::string(p.modulus))});
    }
    cases.push_back({"C40Confined2010", 26.8, 2.39, DesignCode::GB2010, 32500,
                     Confinement{true, 0.012, 400, 0.75, 0.09}});
    cases.push_back({"C30Code2002WithEc", 20.1, 2.01, DesignCode::GB2002, 30000});
    return cases;
}

class MatchingEc : public ::testing::TestWithParam<Strengths> {};

TEST_P(MatchingEc, YOnTheModulusLineAndNoGridSearchFitsBetter) {
    const Strengths& c = GetParam();
    Model m = curvesof(c);
    for (const Side side : {Side::Compression, Side::Tension}) {
        SCOPED_TRACE(side == Side::Compression ? "compression" : "tension");
        const Samples& strains = side == Side::Compression ? m.comstrain : m.tenstrain;
        const Samples& stresses = side == Side::Compression ? m.comstress : m.tenstress;
        const Fit fit = fitbackbone(strains, stresses, side, c.ec);
        const Backbone& b = fit.points;
        EXPECT_NEAR(b[0].stress / b[0].strain, c.ec, c.ec * 1e-12);
        EXPECT_GT(b[0].strain, 0);
        EXPECT_LE(b[0].strain, b[1].strain);
        EXPECT_LE(b[0].stress, b[1].stress);
        checkconstraints(Curve(strains, stresses), b, false);
        EXPECT_EQ(fit.misfit, backbonemisfit(strains, stresses, b));
        const long double searched = bruteforce(strains, stresses, c.ec);
        EXPECT_LE(fit.misfit, searched * (1 + 1e-9L)) << "fit " << static_cast<double>(fit.misfit)
                                                      << ", grid " << static_cast<double>(searched);
        EXPECT_LE(searched, fit.misfit * (1 + 1e-3L));
    }
    fitbothsides(m, {.matchec = true});
    EXPECT_NEAR(m.compoint[0].stress / m.compoint[0].strain, c.ec, c.ec * 1e-12);
    EXPECT_NEAR(m.tenpoint[0].stress / m.tenpoint[0].strain, c.ec, c.ec * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Classes, MatchingEc, ::testing::ValuesIn(matchingeccases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitBackbone, MatchingEcWithoutAModulusIsRefusedAndChangesNothing) {
    Model m = fc20model(true);
    ASSERT_EQ(m.ec, 0);
    const Model before = m;
    EXPECT_EQ(failuremessage([&] { fitbothsides(m, {.matchec = true}); }),
              "Cannot match Ec: the curves were computed without an elastic modulus");
    EXPECT_EQ(m.compoint, before.compoint);
    EXPECT_EQ(m.tenpoint, before.tenpoint);
}

TEST(FitBackbone, MisfitIsTheIntegralOfTheSquaredDifference) {
    // Against the midpoint rule on a fine grid, with lines of our own.
    const Model m = fc20model(true);
    Backbone b = m.compoint;
    b[4].strain = m.comstrain[kSamples - 1];
    const Curve c(m.comstrain, m.comstress);
    std::vector<std::pair<double, double>> line = {{0, 0}};
    for (const StrainStress& p : b) line.emplace_back(p.strain, p.stress);
    const auto lineat = [&](long double x) {
        std::size_t k = 0;
        while (k + 2 < line.size() && line[k + 1].first < x) ++k;
        const auto [x0, y0] = line[k];
        const auto [x1, y1] = line[k + 1];
        return y0 + (y1 - static_cast<long double>(y0)) * (x - x0) / (x1 - x0);
    };
    const int n = 400000;
    long double sum = 0;
    for (int i = 0; i < n; ++i) {
        const long double x = c.last() * (i + 0.5L) / n;
        const long double d = lineat(x) - c.at(x);
        sum += d * d;
    }
    const long double midpoint = sum * c.last() / n;
    const long double exact = backbonemisfit(m.comstrain, m.comstress, b);
    EXPECT_NEAR(static_cast<double>(exact / midpoint), 1.0, 1e-8);
    b[4].strain = 0.004;  // X short of the last strain
    EXPECT_THROW(backbonemisfit(m.comstrain, m.comstress, b), std::invalid_argument);
}

struct BadCurve {
    const char* name;
    std::function<void(Samples& strains, Samples& stresses)> spoil;
    const char* reason;
};

class FitRefuses : public ::testing::TestWithParam<BadCurve> {};

TEST_P(FitRefuses, ACurveItCannotFitNamingSideAndReason) {
    for (const Side side : {Side::Compression, Side::Tension}) {
        Model m = fc20model(true);
        Samples& strains = side == Side::Compression ? m.comstrain : m.tenstrain;
        Samples& stresses = side == Side::Compression ? m.comstress : m.tenstress;
        GetParam().spoil(strains, stresses);
        const Model before = m;
        const std::string sidename = side == Side::Compression ? "compression" : "tension";
        EXPECT_EQ(failuremessage([&] { fitbackbone(strains, stresses, side); }),
                  "Cannot fit the " + sidename + " backbone: " + GetParam().reason);
        // Both sides or neither.
        EXPECT_EQ(failuremessage([&] { fitbothsides(m); }),
                  "Cannot fit the " + sidename + " backbone: " + GetParam().reason);
        EXPECT_EQ(m.compoint, before.compoint);
        EXPECT_EQ(m.tenpoint, before.tenpoint);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitRefuses,
    ::testing::Values(
        BadCurve{"NotFinite", [](Samples&, Samples& s) { s[20] = std::nan(""); },
                 "a sample of the curve is not a finite number"},
        BadCurve{"InfiniteStrain",
                 [](Samples& e, Samples&) { e[49] = std::numeric_limits<double>::infinity(); },
                 "a sample of the curve is not a finite number"},
        BadCurve{"EqualStrains", [](Samples& e, Samples&) { e[30] = e[29]; },
                 "the strains do not increase strictly from 0"},
        BadCurve{"NegativeFirstStrain", [](Samples& e, Samples&) { e[0] = -e[0]; },
                 "the strains do not increase strictly from 0"},
        BadCurve{"AllZero", [](Samples&, Samples& s) { s.fill(0); }, "the peak stress is zero"},
        BadCurve{"DipBeforeThePeak", [](Samples&, Samples& s) { s[4] = s[2]; },
                 "the stresses do not rise strictly from 0 to the peak"},
        BadCurve{"NegativeCurve",
                 [](Samples&, Samples& s) {
                     for (double& v : s) v = -v;
                 },
                 "the stresses do not rise strictly from 0 to the peak"},
        BadCurve{"RisesAfterThePeak", [](Samples&, Samples& s) { s[40] = s[30]; },
                 "the stress rises again after the peak"},
        BadCurve{"RisesToTheLastSample",
                 [](Samples& e, Samples& s) {
                     for (int i = 0; i < kSamples; ++i) s[i] = e[i];
                 },
                 "the curve does not fall after its peak"},
        BadCurve{"FlatAfterThePeak",
                 [](Samples&, Samples& s) {
                     for (int i = 30; i < kSamples; ++i) s[i] = s[29];
                     for (int i = 0; i < 29; ++i) s[i] = s[29] * (i + 1) / 30;
                 },
                 "the curve does not fall after its peak"}),
    [](const auto& info) { return std::string(info.param.name); });

// The formulas themselves give curves that rise to their last sample for
// small strengths: 2002 with fc between about 4.2 and 8.7 (the falling
// branch's coefficient is then negative), 2010 with fc about 5 to 9.3.
TEST(FitBackbone, CodeCurvesThatNeverFallAreRefused) {
    struct Case {
        const char* name;
        DesignCode code;
        double fc, ft, ec;
    };
    // (The 2010 curves are not computed at all where they would not fall.)
    for (const Case& c : {Case{"Code2002Fc4_18", DesignCode::GB2002, 4.18, 0.5, 0},
                          Case{"Code2002Fc8", DesignCode::GB2002, 8, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // Outside the formulas' domain, which the calculation refuses; the
        // fit refuses such curves all the same.
        Model m = rawcurves(c.code, c.fc, c.ft, c.ec);
        // The curve as computed: its last sample is its highest.
        ASSERT_EQ(*std::max_element(m.comstress.begin(), m.comstress.end()), m.comstress.back());
        EXPECT_EQ(failuremessage([&] { fitbothsides(m); }),
                  "Cannot fit the compression backbone: the curve does not fall after its peak");
    }
}

TEST(FitBackbone, ACurveFallingBelowZeroIsFittedAboveIt) {
    // fc = 2: the falling branch turns negative (and stays so) after sample 38.
    Model m;
    m.fc = 2;
    m.ft = 2;
    computecurves(m);
    // It rises again far down; cut it off where it stops falling.
    Samples stresses = m.comstress;
    for (int i = 39; i < kSamples; ++i) stresses[i] = std::min(stresses[i], stresses[i - 1]);
    const Fit fit = fitbackbone(m.comstrain, stresses, Side::Compression);
    EXPECT_GT(fit.points[1].stress, 0);
    checkconstraints(Curve(m.comstrain, stresses), fit.points);
}

}  // namespace
}  // namespace orlith
