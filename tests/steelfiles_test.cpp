// SPDX-License-Identifier: MIT
// The steel's material files read back as their programs read them: the
// envelopes of OpenSees's Hysteretic, ReinforcingSteel and Steel02 ported
// here from their published source (OpenSees, SRC/material/uniaxial:
// HystereticMaterial.cpp posEnvlpStress, ReinforcingSteel.cpp
// Backbone_fNat and its constructor, Steel02.cpp setTrialStrain) and
// evaluated at the numbers of the written line; Abaqus's *Plastic rows
// turned back into engineering stress and strain.
#include "model/handover/steelfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/common/numbertext.h"
#include "model/handover/abaqus.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

// The numbers after the tag of the file's Tcl line.
std::vector<double> tclnumbers(const std::string& file, const std::string& type) {
    std::istringstream lines(file);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("uniaxialMaterial " + type + " ")) continue;
        std::istringstream words(line.substr(18 + type.size()));
        std::vector<double> values;
        std::string word;
        words >> word;  // the tag
        while (words >> word) values.push_back(std::stod(word));
        return values;
    }
    ADD_FAILURE() << "no " << type << " line in\n" << file;
    return {};
}

// Hysteretic's envelope (posEnvlpStress, negEnvlpStress).
double hysteretic(const std::vector<double>& v, double strain) {
    const bool negative = strain < 0;
    const double m1 = negative ? v[6] : v[0], r1 = negative ? v[7] : v[1];
    const double m2 = negative ? v[8] : v[2], r2 = negative ? v[9] : v[3];
    const double m3 = negative ? v[10] : v[4], r3 = negative ? v[11] : v[5];
    const double e1 = m1 / r1, e2 = (m2 - m1) / (r2 - r1), e3 = (m3 - m2) / (r3 - r2);
    const double s = std::fabs(strain);
    const double a1 = std::fabs(r1), a2 = std::fabs(r2), a3 = std::fabs(r3);
    double out;
    if (s == 0)
        out = 0;
    else if (s <= a1)
        out = std::fabs(e1) * s;
    else if (s <= a2)
        out = std::fabs(m1) + std::fabs(e2) * (s - a1);
    else if (s <= a3 || e3 > 0)
        out = std::fabs(m2) + std::fabs(e3) * (s - a2);
    else
        out = std::fabs(m3);
    return negative ? -out : out;
}

// ReinforcingSteel's monotonic envelope from zero, in engineering terms:
// its constructor and updateHardeningLoactionParams (no isotropic
// hardening) in natural stress and strain, Backbone_fNat, and getStress's
// natural stress over exp(natural strain).
double reinforcingsteel(const std::vector<double>& v, double strain) {
    const double fy = v[0], fsu = v[1], es = v[2], esh0 = v[3], esh = v[4], esu = v[5];
    const double eyp = std::log(1 + fy / es), fyp = fy * (1 + fy / es), esp = fyp / eyp;
    const double esup = std::log(1 + esu), esupslope = fsu * (1 + esu);
    const double ey = std::exp(eyp) - 1, fyeng = fyp / (1 + ey);
    const double eshp = std::log(1 + esh), fshp = fyeng * (1 + esh);
    const double fsup = esupslope - (esup - eshp) * esupslope;
    const double eshslope = esh0 * std::pow(1 + esh, 2) + fshp - esupslope;
    const double eypp = (fshp - fyp) / (eshp - eyp), fint = fyp - eypp * eyp;
    const double p = eshslope * (esup - eshp) / (fsup - fshp);
    const auto natural = [&](double e, double eshpa, double eshpb) {
        if (e > eshpa) {
            if (e > esup) return fsup + (e - eshp) * esupslope;
            if (e < eshp + 0.0002)
                return (eshpb - eypp) * std::pow(e - eshpa, 2) / (2 * (eshp + 0.0002 - eshpa)) +
                       e * eypp + fint;
            return fshp + (e - eshp) * esupslope +
                   (fsup - fshp) * (1 - std::pow((esup - e) / (esup - eshp), p));
        }
        return e *
               ((esp - eypp) / std::pow(1 + std::pow((esp - eypp) * e / fint, 10.0), 0.1) + eypp);
    };
    // Its transition constants, found with the backbone before they are set
    // (eshpa and Eshpb still 0 from the constructor).
    const double ftemp = natural(eshp + 0.0002, 0, 0);
    const double eshpb = eshslope * std::pow((fsup - ftemp) / (fsup - fshp), 1 - 1 / p);
    const double eshpa = eshp + 0.0002 - 2 * (ftemp - fshp) / eshpb;
    const double e = std::log(1 + strain);
    return natural(e, eshpa, eshpb) / std::exp(e);
}

// Steel02 from zero: its first excursion has eps_r = 0, sigma_r = 0, the
// asymptotes' intersection at (Fy / E0, Fy), xi = 0 so R = R0.
double steel02(const std::vector<double>& v, double strain) {
    const double fy = v[0], e0 = v[1], b = v[2], r0 = v[3];
    const double epsrat = strain / (fy / e0);
    const double dum1 = 1 + std::pow(std::fabs(epsrat), r0);
    const double dum2 = std::pow(dum1, 1 / r0);
    return (b * epsrat + (1 - b) * epsrat / dum2) * fy;
}

struct Case {
    const char* grade;
    StrengthBasis basis;
};
constexpr Case kCases[] = {
    {"HPB300", StrengthBasis::Characteristic}, {"HRB335", StrengthBasis::Design},
    {"HRB400", StrengthBasis::Characteristic}, {"HRB400", StrengthBasis::Design},
    {"RRB400", StrengthBasis::Characteristic}, {"HRB500", StrengthBasis::Characteristic},
    {"HRB500", StrengthBasis::Design},
};

SteelInputs inputsof(const Case& c) {
    return steelinputs({c.grade, {c.basis, 0}, {}, {}, {}, 0.02, {}});
}

TEST(OpenSeesSteel, HystereticIsTheCodesCurveToTheUltimateStrain) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(std::string(k.grade) + " " + std::string(basisinfo(k.basis).key));
        const SteelInputs in = inputsof(k);
        const SteelCurve c = steelcurve(in);
        const std::vector<double> v = tclnumbers(
            openseessteel(in, c, SteelModel::Hysteretic, 3, OpenSeesLanguage::Tcl), "Hysteretic");
        ASSERT_EQ(v.size(), 16u);
        for (int i = -2000; i <= 2000; ++i) {
            const double strain = c.epsu * i / 2000.0;
            const double expected = static_cast<double>(steelstress(c, strain));
            EXPECT_NEAR(hysteretic(v, strain), expected, 1e-12 * c.fst) << strain;
        }
        // No pinching, no damage.
        EXPECT_EQ(std::vector<double>(v.begin() + 12, v.end()), (std::vector<double>{1, 1, 0, 0}));
    }
}

TEST(OpenSeesSteel, ReinforcingSteelTakesTheCurvesCornersAndSaysItsEnvelopeIsItsOwn) {
    const SteelInputs in = inputsof(kCases[2]);
    const SteelCurve c = steelcurve(in);
    const std::string file =
        openseessteel(in, c, SteelModel::ReinforcingSteel, 1, OpenSeesLanguage::Tcl);
    const std::vector<double> v = tclnumbers(file, "ReinforcingSteel");
    // fy, fu, Es, Esh = 140 / 0.055, esh = eps_uy, eult = eps_u.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], 400);
    EXPECT_EQ(v[1], 540);
    EXPECT_EQ(v[2], 2e5);
    EXPECT_DOUBLE_EQ(v[3], 140 / 0.055);
    EXPECT_EQ(v[4], 0.02);
    EXPECT_EQ(v[5], 0.075);
    EXPECT_NE(file.find("its envelope is its own, not C.1.2"), std::string::npos);
    // What the comment says, measured: the corner is rounded (below the
    // code's curve at eps_y by more than 5 % of fy), the rest stays close.
    double largest = 0, atcorner = 0;
    for (int i = 1; i <= 1000; ++i) {
        const double strain = c.epsu * i / 1000.0;
        largest = std::max(largest,
                           std::fabs(reinforcingsteel(v, strain) - double(steelstress(c, strain))));
    }
    atcorner = double(steelstress(c, c.epsy)) - reinforcingsteel(v, c.epsy);
    RecordProperty("largest_departure_Nmm2", std::to_string(largest));
    EXPECT_GT(atcorner, 0.05 * c.fy);
    EXPECT_LT(largest, 0.1 * c.fy);
}

TEST(OpenSeesSteel, Steel02sBIsTheLeastSquaresOptimum) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(std::string(k.grade) + " " + std::string(basisinfo(k.basis).key));
        const SteelInputs in = inputsof(k);
        const SteelCurve c = steelcurve(in);
        const std::string file =
            openseessteel(in, c, SteelModel::Steel02, 1, OpenSeesLanguage::Tcl);
        const std::vector<double> v = tclnumbers(file, "Steel02");
        ASSERT_EQ(v.size(), 6u);
        EXPECT_EQ(v[0], c.fy);
        EXPECT_EQ(v[1], c.es);
        EXPECT_EQ(std::vector<double>(v.begin() + 3, v.end()),
                  (std::vector<double>{18, 0.925, 0.15}));
        const auto misfit = [&](double b) {
            std::vector<double> w = v;
            w[2] = b;
            double sum = 0;
            for (int i = 1; i <= 1000; ++i) {
                const double strain = c.epsu * i / 1000.0;
                const double d = steel02(w, strain) - double(steelstress(c, strain));
                sum += d * d;
            }
            return sum;
        };
        // Every b on a grid from 0 to 0.05 and each next to the written one
        // fits worse.
        const double best = misfit(v[2]);
        ASSERT_GT(v[2], 0);
        for (int i = 0; i <= 5000; ++i) EXPECT_GE(misfit(i * 1e-5), best * (1 - 1e-12));
        for (const double f : {1 - 1e-6, 1 + 1e-6}) EXPECT_GT(misfit(v[2] * f), best);
        // The comment's root mean square, to the tenth it prints.
        EXPECT_NE(file.find(formatnumbers("%0.1f", {std::sqrt(best / 1000)}, ".") +
                            " N/mm² (root mean square)"),
                  std::string::npos)
            << file;
    }
}

TEST(OpenSeesSteel, PythonAndUnitsTakeTheSameNumbers) {
    const SteelInputs in = inputsof(kCases[2]);
    const SteelCurve c = steelcurve(in);
    const std::string py = openseessteel(in, c, SteelModel::Hysteretic, 7, OpenSeesLanguage::Python,
                                         UnitSystem::KipIn);
    EXPECT_NE(py.find("ops.uniaxialMaterial('Hysteretic', 7, "), std::string::npos) << py;
    EXPECT_NE(py.find("# Reinforcing steel HRB400, GB 50010-2010 C.1.2; kip, in, ksi"),
              std::string::npos);
    // 400 N/mm² in ksi: 400 / (4.4482216152605 / 25.4²) = 58.0150951...
    const std::string tcl =
        openseessteel(in, c, SteelModel::Hysteretic, 7, OpenSeesLanguage::Tcl, UnitSystem::KipIn);
    const std::vector<double> v = tclnumbers(tcl, "Hysteretic");
    EXPECT_NEAR(v[0], 400 * 25.4 * 25.4 / 4448.2216152605, 1e-12);
    EXPECT_EQ(v[1], 0.002);
}

// The *Plastic rows of a file.
struct Rows {
    std::vector<std::pair<double, double>> plastic;
    std::string elastic, density;
};
Rows rowsof(const std::string& file) {
    Rows r;
    std::istringstream lines(file);
    std::string line, keyword;
    while (std::getline(lines, line)) {
        if (line.starts_with("**")) continue;
        if (line.starts_with("*")) {
            keyword = line;
            continue;
        }
        if (keyword == "*Plastic") {
            const std::size_t comma = line.find(',');
            r.plastic.push_back(
                {std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1))});
        } else if (keyword == "*Elastic") {
            r.elastic = line;
        } else if (keyword == "*Density") {
            r.density = line;
        }
    }
    return r;
}

TEST(AbaqusSteel, RowsTurnBackIntoTheCodesCurve) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(std::string(k.grade) + " " + std::string(basisinfo(k.basis).key));
        const SteelInputs in = inputsof(k);
        const SteelCurve c = steelcurve(in);
        const std::string file =
            abaqussteel(in, c, "Orlith concrete test", "2026-12-16", {UnitSystem::NMm, 7850});
        const Rows r = rowsof(file);
        EXPECT_EQ(r.density, "7.85e-09");
        EXPECT_EQ(r.elastic, shortesttext(c.es) + ", 0.3");
        ASSERT_GT(r.plastic.size(), 10u);
        EXPECT_EQ(r.plastic.front().second, 0);
        for (std::size_t i = 0; i < r.plastic.size(); ++i) {
            const auto [truestress, plastic] = r.plastic[i];
            if (i > 0) {
                EXPECT_GT(plastic, r.plastic[i - 1].second);
            }
            // The total logarithmic strain, the engineering strain and stress.
            double strain = std::expm1(plastic + truestress / c.es);
            // The last row's strain is eps_u to rounding: not past it.
            if (strain > c.epsu && strain < c.epsu * (1 + 1e-12)) strain = c.epsu;
            const double stress = truestress / (1 + strain);
            // The first row's plastic strain is 0 where the conversion gives
            // -1.5 eps_y^2 or so: its strain is eps_y to that.
            const double tolerance = i == 0 ? 2 * c.epsy * c.epsy * c.es : 1e-9 * c.fst;
            EXPECT_NEAR(stress, double(steelstress(c, strain)), tolerance) << i;
        }
        EXPECT_NEAR(r.plastic.back().first, c.fst * (1 + c.epsu), 1e-9 * c.fst);
    }
}

TEST(AbaqusSteel, SaysWhatItIsAndRefusesWhatAbaqusWouldNot) {
    const SteelInputs in = inputsof(kCases[2]);
    const SteelCurve c = steelcurve(in);
    const std::string file =
        abaqussteel(in, c, "Orlith concrete test", "2026-12-16", {UnitSystem::KNM, 7850});
    for (const char* line :
         {"** Reinforcing steel by GB 50010-2010 C.1.2, HRB400\n",
          "** HRB400: fy,r = fyk = 400 N/mm², fst,r = fstk = 540 N/mm², Es 200000 N/mm², eps_y "
          "0.002, eps_uy 0.02, eps_u 0.075; characteristic strengths, GB 50010-2010 Table "
          "4.2.2-1\n",
          "** Units: kN, m, kPa; density 7850 kg/m³ = 7.85 t/m^3\n",
          "*Material, name=HRB400_GB2010\n", "*Elastic\n2e+08, 0.3\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
    EXPECT_EQ(failuremessage([&] {
                  abaqussteel(in, c, "p", "d", {UnitSystem::NMm, 7.85});
              }),
              densityproblem(7.85));
    EXPECT_EQ(failuremessage([&] { abaqussteel(in, c, "p", "d", {}, "1bar"); }),
              abaqusnameproblem("1bar"));
    const SteelInputs typed = steelinputs({"", {}, 412.5, 560, 2e5, 0.03, 0.1});
    EXPECT_EQ(steelmaterialname(typed), "fy412p5_GB2010");
    // A plateau a hair longer than eps_y leaves no rising plastic strain.
    const SteelInputs hair = steelinputs({"HRB400", {}, {}, {}, {}, 0.002000001, {}});
    EXPECT_EQ(failuremessage([&] { steelplasticrows(steelcurve(hair)); }),
              "The yield plateau from eps_y 0.002 to eps_uy 0.002000001 is too short for a plastic "
              "strain that rises: Abaqus would refuse the table");
}

}  // namespace
}  // namespace orlith
