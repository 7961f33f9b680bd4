// SPDX-License-Identifier: MIT
// The warnings the model keeps: inputs outside the code's range, curves that
// break their shape, backbones set for other curves or not taken by the
// analysis program.
#include "model/concrete/warnings.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/backbone/backbone.h"
#include "model/backbone/fit.h"
#include "model/concrete/curves.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

struct Case {
    const char* name;
    std::function<Model()> make;
    std::vector<std::string> expected;  // each a part of one warning, in order
};

class Warnings : public ::testing::TestWithParam<Case> {};

TEST_P(Warnings, AreTheOnesExpected) {
    const std::vector<Warning> found = warnings(GetParam().make());
    ASSERT_EQ(found.size(), GetParam().expected.size()) << warningtext(found);
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NE(found[i].text.find(GetParam().expected[i]), std::string::npos)
            << found[i].text << "\n  should hold: " << GetParam().expected[i];
}

const auto kC30 = [] { return calculated(DesignCode::GB2002, "20.1", "2.01", ""); };

INSTANTIATE_TEST_SUITE_P(
    Table, Warnings,
    ::testing::Values(
        Case{"C30FittedHasNone",
             [] {
                 Model m = kC30();
                 fitbothsides(m);
                 return m;
             },
             {}},
        Case{"NoBackboneYetHasNone", kC30, {}},
        Case{"ClassChangedAfterTheFit",
             [] {
                 Model m = kC30();
                 fitbothsides(m);
                 calculate(m, "26.8", "2.39", ".");
                 return m;
             },
             {"Backbone set for C30; the curve is now C40 — best fit or make curve"}},
        Case{"BackToTheFittedInputs",
             [] {
                 Model m = kC30();
                 fitbothsides(m);
                 calculate(m, "26.8", "2.39", ".");
                 calculate(m, "20.1", "2.01", ".");
                 return m;
             },
             {}},
        Case{"CodeChangedAfterTheFit",
             [] {
                 Model m = kC30();
                 fitbothsides(m);
                 calculate(m, DesignCode::GB2010, "20.1", "2.01", "30000", ".");
                 return m;
             },
             {"Backbone set for C30 (GB 50010-2002); the curve is now C30 (GB 50010-2010)"}},
        Case{"TypedStrengthsAfterMakeCurve",
             [] {
                 Model m = calculated(DesignCode::GB2002, "20", "2.0", "");
                 setdefaults(m);
                 calculate(m, "25", "2.2", ".");
                 return m;
             },
             {"Backbone set for fc 20, ft 2; the curve is now fc 25, ft 2.2"}},
        Case{"ConfinedAfterTheFit",
             [] {
                 Model m = kC30();
                 fitbothsides(m);
                 calculate(m, DesignCode::GB2002, "20.1", "2.01", "30000", ".",
                           Confinement{true, 0.01, 400, 0.75, 0.09});
                 return m;
             },
             {"Backbone set for C30, unconfined; the curve is now C30, confined"}},
        // The 2002 formulas were fitted on fc 10 to 50.2 and ft 1.27 to 3.11:
        // below that the falling branch rises (fc 5), far above it the peak
        // strain turns negative (fc 300). The calculation refuses such
        // strengths; curves computed from them all the same say so.
        Case{"Fc5RisesToItsLastSample",
             [] { return rawcurves(DesignCode::GB2002, 5, 2, 0); },
             {"fc 5 N/mm² lies outside the range the GB 50010-2002 curves cover (10 to 50.2 "
              "N/mm²)",
              "ft 2 N/mm² is more than a quarter of fc 5 N/mm²; concrete's is about a tenth",
              "The compression curve peaks at strain"}},
        Case{"Fc300HasNegativeStrains",
             [] { return rawcurves(DesignCode::GB2002, 300, 2, 0); },
             {"fc 300 N/mm² lies outside",
              "The compression curve has strains that do not increase"}},
        Case{"Ft20",
             [] { return rawcurves(DesignCode::GB2002, 20, 20, 0); },
             {"ft 20 N/mm² lies outside the range the GB 50010-2002 curves cover (1.27 to 3.11 "
              "N/mm²)",
              "ft 20 N/mm² is more than a quarter of fc 20 N/mm²; concrete's is about a tenth",
              "The tension curve has strains that do not increase"}},
        // The 2010 curves take such a tensile strength (a slip of the decimal
        // point for 2.0): both of its warnings say so.
        Case{"Code2010Ft20",
             [] { return calculated(DesignCode::GB2010, "26.8", "20", "32500"); },
             {"ft 20 N/mm² lies outside the range the GB 50010-2010 curves cover (1 to 4 N/mm²)",
              "ft 20 N/mm² is more than a quarter of fc 26.8 N/mm²; concrete's is about a tenth"}},
        Case{"Code2010Ft0_9",
             [] { return calculated(DesignCode::GB2010, "20", "0.9", "25500"); },
             {"ft 0.9 N/mm² lies outside the range the GB 50010-2010 curves cover (1 to 4 "
              "N/mm²)"}},
        Case{
            "Code2010Fc90",
            [] { return calculated(DesignCode::GB2010, "90", "3", "40000"); },
            {"fc 90 N/mm² lies outside the range the GB 50010-2010 curves cover (20 to 80 N/mm²)"}},
        Case{"YTypedBeyondU",
             [] {
                 Model m = calculated(DesignCode::GB2002, "20", "2.0", "");
                 setdefaults(m);
                 m.compoint[0].strain = 0.002;  // U is at 0.0012
                 return m;
             },
             {"The compression backbone has Y's strain 0.002 not below U's 0.0012"}},
        Case{"RAboveU",
             [] {
                 Model m = calculated(DesignCode::GB2002, "20", "2.0", "");
                 setdefaults(m);
                 m.tenpoint[3].stress = m.tenpoint[4].stress = 1.5;  // U's stress is 1
                 return m;
             },
             {"The tension backbone has FR/FU = 1.5, outside 0 to 1"}},
        Case{"NegativeStressAtR",
             [] {
                 Model m = calculated(DesignCode::GB2002, "20", "2.0", "");
                 setdefaults(m);
                 m.compoint[3].stress = m.compoint[4].stress = -1;
                 return m;
             },
             {"negative stress at R", "negative stress at X", "FR/FU = -0.1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Warnings, NameTheBackboneValuesTheyAreAbout) {
    Model m = calculated(DesignCode::GB2002, "20", "2.0", "");
    setdefaults(m);
    m.compoint[0].strain = 0.002;
    const std::vector<Warning> found = warnings(m);
    ASSERT_EQ(found.size(), 1u);
    const std::vector<std::pair<int, Quantity>> expected = {{1, Quantity::Strain},
                                                            {2, Quantity::Strain}};
    EXPECT_EQ(found[0].values, expected);
}

TEST(Warnings, UndoingABackboneBringsBackWhatItWasSetFor) {
    Model m = kC30();
    fitbothsides(m);
    const Backbones fitted = backbones(m);
    calculate(m, "26.8", "2.39", ".");
    fitbothsides(m);
    EXPECT_TRUE(warnings(m).empty());
    setbackbones(m, fitted);  // what an undo does
    ASSERT_EQ(warnings(m).size(), 1u);
    EXPECT_EQ(warnings(m)[0].text,
              "Backbone set for C30; the curve is now C40 — best fit or make curve");
}

}  // namespace
}  // namespace orlith
