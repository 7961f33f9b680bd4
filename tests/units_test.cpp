// SPDX-License-Identifier: MIT
// The material files in each unit system: stresses and moduli converted back
// with factors worked here from the definitions (1 in = 25.4 mm,
// 1 lbf = 4.4482216152605 N) equal the N-mm file's; strains and damages are
// the same bytes; the density is the published conversion of 2400 kg/m³.
#include "model/common/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/concrete/curves.h"
#include "model/concrete/presets.h"
#include "model/handover/abaqus.h"
#include "model/handover/opensees.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

struct System {
    const char* name;
    UnitSystem system;
    long double mpa;  // one of the system's stress units in N/mm², by hand
    const char* label;
};
// ksi: 1000 lbf over one square inch, 645.16 mm².
const System kSystems[] = {
    {"N-mm", UnitSystem::NMm, 1, "N, mm, MPa"},
    {"N-m", UnitSystem::NM, 1e-6L, "N, m, Pa"},
    {"kN-m", UnitSystem::KNM, 1e-3L, "kN, m, kPa"},
    {"kip-in", UnitSystem::KipIn, 4448.2216152605L / 645.16L, "kip, in, ksi"},
};

// The data lines of a file, each split at ", " (or " " for Tcl), comments
// and keyword lines kept as they are.
std::vector<std::vector<std::string>> fields(const std::string& text, const char* separator) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> row;
        if (line.starts_with("*") || line.starts_with("#")) {
            lines.push_back({line});
            continue;
        }
        std::size_t start = 0;
        for (;;) {
            const std::size_t at = line.find(separator, start);
            row.push_back(line.substr(start, at - start));
            if (at == std::string::npos) break;
            start = at + std::string(separator).size();
        }
        lines.push_back(row);
    }
    return lines;
}

void expectconverted(const std::string& converted, const std::string& nmm, long double mpa) {
    const double back = static_cast<double>(std::stold(converted) * mpa);
    const double expected = std::stod(nmm);
    EXPECT_LE(std::fabs(back - expected), 1e-15 * std::fabs(expected))
        << converted << " against " << nmm;
}

TEST(Units, AbaqusStressesConvertBackStrainsAndDamagesStay) {
    const Model m = curvesfrom(classinputs(classpresets[3], DesignCode::GB2010));  // C30
    const MaterialSource source{"C30", "test", "2026-12-16", {}};
    const auto base = fields(abaqusmaterial(m, source, {}, false, {}), ", ");
    for (const System& s : kSystems) {
        SCOPED_TRACE(s.name);
        const std::string text = abaqusmaterial(m, source, {}, false, {s.system, 2400});
        EXPECT_NE(text.find(std::string("** Units: ") + s.label + "; density 2400 kg/m³"),
                  std::string::npos);
        const auto lines = fields(text, ", ");
        ASSERT_EQ(lines.size(), base.size());
        std::string keyword;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& row = lines[i];
            if (row[0].starts_with("*") && !row[0].starts_with("**")) {
                keyword = row[0];
                continue;
            }
            if (row[0].starts_with("**") || keyword == "*Density") continue;
            ASSERT_EQ(row.size(), base[i].size()) << keyword;
            const bool stresses = keyword == "*Elastic" || keyword.ends_with("Hardening") ||
                                  keyword.ends_with("Stiffening");
            if (stresses) {
                expectconverted(row[0], base[i][0], s.mpa);
                for (std::size_t k = 1; k < row.size(); ++k) EXPECT_EQ(row[k], base[i][k]);
            } else {
                EXPECT_EQ(row, base[i]) << keyword;  // damages, strains, plasticity's numbers
            }
        }
    }
}

// 2400 kg/m³ in each system's mass per volume, from published conversions:
// 1 lb/ft³ = 16.018463 kg/m³ (a weight density in lbf/ft³ under standard
// gravity), 1728 in³ to the foot³, g = 386.0886 in/s².
TEST(Units, TheDensityIsThePublishedConversion) {
    const long double kipin = 2400.0L / 16.018463L / 1728 / 386.0886L / 1000;
    const struct {
        UnitSystem system;
        long double expected;
        const char* unit;
    } cases[] = {{UnitSystem::NMm, 2.4e-9L, "t/mm^3"},
                 {UnitSystem::NM, 2400, "kg/m^3"},
                 {UnitSystem::KNM, 2.4L, "t/m^3"},
                 {UnitSystem::KipIn, kipin, "kip s^2/in^4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_NEAR(densityin(c.system, 2400), c.expected, 1e-6L * c.expected);
        EXPECT_EQ(unitfacts(c.system).density, c.unit);
        const Model m = curvesfrom(classinputs(classpresets[3], DesignCode::GB2010));
        const std::string text =
            abaqusmaterial(m, {"C30", "t", "d", {}}, {}, false, {c.system, 2400});
        const std::size_t at = text.find("*Density\n");
        ASSERT_NE(at, std::string::npos);
        EXPECT_NEAR(std::stold(text.substr(at + 9)), c.expected, 1e-6L * c.expected);
    }
}

// A length in mm in each system's length unit: 1 in = 25.4 mm exactly, and
// the digits meant come out (510 mm is 0.51 m, not its binary neighbour).
TEST(Units, ALengthIsTheSystemsUnit) {
    const struct {
        UnitSystem system;
        double mm, expected;
    } cases[] = {{UnitSystem::NMm, 133.33333333333334, 133.33333333333334},
                 {UnitSystem::NM, 510, 0.51},
                 {UnitSystem::KNM, 90, 0.09},
                 {UnitSystem::KipIn, 25.4, 1},
                 {UnitSystem::KipIn, 600, 23.62204724409449}};
    for (const auto& c : cases) EXPECT_EQ(lengthin(c.system, c.mm), c.expected) << c.mm;
}

TEST(Units, ADensityOutsideConcretesIsRefusedNamingIt) {
    const Model m = curvesfrom(classinputs(classpresets[3], DesignCode::GB2010));
    for (const double density : {2.4, 24.0, 0.0, -2400.0, 9000.0, std::nan("")}) {
        SCOPED_TRACE(density);
        EXPECT_NE(
            failuremessage([&] {
                abaqusmaterial(m, {"C30", "t", "d", {}}, {}, false, {UnitSystem::NMm, density});
            }).find("The density must lie from 300 to 8000 kg/m³, and it is "),
            std::string::npos);
    }
    EXPECT_EQ(densityproblem(300), "");
    EXPECT_EQ(densityproblem(8000), "");
}

TEST(Units, OpenSeesStressesConvertBackStrainsAndFactorsStay) {
    const Model m = curvesfrom(classinputs(classpresets[5], DesignCode::GB2010));  // C40
    for (const OpenSeesLanguage language : {OpenSeesLanguage::Tcl, OpenSeesLanguage::Python}) {
        const bool python = language == OpenSeesLanguage::Python;
        const auto numbers = [&](const std::string& text) {
            const std::string line = text.substr(
                text.find(python ? "\nops.uniaxialMaterial" : "\nuniaxialMaterial") + 1);
            std::string inside = python ? line.substr(line.find(", ") + 2) : line;
            if (python) inside = inside.substr(0, inside.find(')'));
            auto row = fields(inside.substr(0, inside.find('\n')), python ? ", " : " ");
            return row.at(0);
        };
        const auto base = numbers(openseesmaterial(m, "C40", 3, language));
        for (const System& s : kSystems) {
            SCOPED_TRACE(std::string(s.name) + (python ? " Python" : " Tcl"));
            const std::string text = openseesmaterial(m, "C40", 3, language, s.system);
            EXPECT_TRUE(
                text.starts_with(std::string("# C40, GB 50010-2010 curves; ") + s.label + "\n"));
            const auto row = numbers(text);
            ASSERT_EQ(row.size(), base.size());
            // Tcl: the words "uniaxialMaterial ConcreteD 3", then fc, epsc,
            // ft, epst, Ec, alphac, alphat; Python: 3, then the same.
            const std::size_t first = python ? 1 : 3;
            for (std::size_t k = 0; k < row.size(); ++k) {
                const std::size_t n = k < first ? 99 : k - first;
                if (n == 0 || n == 2 || n == 4)
                    expectconverted(row[k], base[k], s.mpa);
                else
                    EXPECT_EQ(row[k], base[k]) << "number " << k;
            }
        }
    }
}

TEST(Units, NamesAreTheCommandLinesAndNothingElse) {
    for (const UnitFacts& f : kUnitSystems) EXPECT_EQ(unitsystemnamed(f.name), f.system);
    for (const char* other : {"", "N-MM", "kN", "SI", "kip-in "})
        EXPECT_FALSE(unitsystemnamed(other)) << other;
}

}  // namespace
}  // namespace orlith
