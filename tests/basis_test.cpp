// SPDX-License-Identifier: MIT
#include "model/concrete/basis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/common/numbertext.h"
#include "model/concrete/curves.h"
#include "model/concrete/inputs.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

double value(const std::string& text) {
    return static_cast<double>(parsenumber(text, "."));
}

// GB 50010-2010 Table 4.1.4-1 and 4.1.4-2, C15 to C80, as published.
TEST(StrengthBasis, DesignStrengthsAreThoseOfTable414) {
    const double fc[] = {7.2,  9.6,  11.9, 14.3, 16.7, 19.1, 21.1,
                         23.1, 25.3, 27.5, 29.7, 31.8, 33.8, 35.9};
    const double ft[] = {0.91, 1.10, 1.27, 1.43, 1.57, 1.71, 1.80,
                         1.89, 1.96, 2.04, 2.09, 2.14, 2.18, 2.22};
    const BasisChoice design{StrengthBasis::Design, 0};
    for (std::size_t k = 0; k < classpresets.size(); ++k) {
        SCOPED_TRACE(std::string(classpresets[k].name));
        const ClassStrengths s = classstrengths(classpresets[k], design);
        EXPECT_EQ(value(s.fc), fc[k]);
        EXPECT_EQ(value(s.ft), ft[k]);
        // The modulus stays Table 4.1.5's, whatever the basis.
        const Inputs inputs = classinputs(classpresets[k], DesignCode::GB2010, design);
        EXPECT_EQ(inputs.ec, value(std::string(classpresets[k].modulus)));
        EXPECT_EQ(inputs.basis, design);
    }
}

TEST(StrengthBasis, MeanStrengthsDivideByOneLessTheFractile) {
    // delta 0.1: 1 - 1.645 * 0.1 = 0.8355.
    const BasisChoice mean{StrengthBasis::Mean, 0.1};
    for (const ClassPreset& p : classpresets) {
        SCOPED_TRACE(std::string(p.name));
        const ClassStrengths s = classstrengths(p, mean);
        EXPECT_NEAR(value(s.fc), value(std::string(p.fc)) / 0.8355, 1e-14 * value(s.fc));
        EXPECT_NEAR(value(s.ft), value(std::string(p.ft)) / 0.8355, 1e-14 * value(s.ft));
    }
    for (const double cov : {0.0, -0.1, 0.31})
        EXPECT_EQ(failuremessage([&] {
                      classstrengths(classpresets[3], {StrengthBasis::Mean, cov});
                  }),
                  "The mean strengths need δ, the coefficient of variation, above 0 and at most "
                  "0.3, and it is " +
                      shortesttext(cov));
}

TEST(StrengthBasis, AC30DesignCurvePeaksAtItsDesignStrength) {
    for (const DesignCode code : {DesignCode::GB2002, DesignCode::GB2010}) {
        const Model m = curvesfrom(classinputs(classpresets[3], code, {StrengthBasis::Design, 0}));
        EXPECT_EQ(*std::max_element(m.comstress.begin(), m.comstress.end()), 14.3);
        EXPECT_EQ(*std::max_element(m.tenstress.begin(), m.tenstress.end()), 1.43);
    }
}

TEST(StrengthBasis, TheClassStaysOnlyWhereItsPresetOfTheBasisGivesTheValues) {
    const InputTexts design{"14.3", "1.43", "30000", std::nullopt};
    const InputTexts characteristic{"20.1", "2.01", "30000", std::nullopt};
    const BasisChoice d{StrengthBasis::Design, 0};
    EXPECT_EQ(readinputs(DesignCode::GB2010, "C30", design, ".", d).classname, "C30");
    EXPECT_EQ(readinputs(DesignCode::GB2010, "C30", characteristic, ".", d).classname, "");
    EXPECT_EQ(readinputs(DesignCode::GB2010, "C30", design, ".").classname, "");
    EXPECT_EQ(readinputs(DesignCode::GB2010, "C30", characteristic, ".").classname, "C30");
    // A mean basis without its coefficient has no class presets.
    EXPECT_EQ(readinputs(DesignCode::GB2010, "C30", characteristic, ".", {StrengthBasis::Mean, 0})
                  .classname,
              "");
}

TEST(StrengthBasis, EveryStrengthIsNamedWithItsBasis) {
    struct Case {
        const char* name;
        BasisChoice basis;
        bool byclass;
        const char* separator;
        const char* fc;
        const char* ft;
        const char* said;
    };
    const Case cases[] = {
        {"Characteristic",
         {},
         true,
         ".",
         "fc,r = fck = 20.1 N/mm²",
         "ft,r = ftk = 2.01 N/mm²",
         "characteristic strengths, GB 50010-2010 Table 4.1.3"},
        {"DesignWithComma",
         {StrengthBasis::Design, 0},
         true,
         ",",
         "fc,r = fc = 20,1 N/mm²",
         "ft,r = ft = 2,01 N/mm²",
         "design strengths, GB 50010-2010 Table 4.1.4"},
        {"MeanOfAClass",
         {StrengthBasis::Mean, 0.1},
         true,
         ".",
         "fc,r = fcm = 20.1 N/mm²",
         "ft,r = ftm = 2.01 N/mm²",
         "mean strengths, fm = fk / (1 - 1.645 δ), GB 50010-2010 C.2.1, δ = 0.1"},
        {"TypedNamesNoTable",
         {},
         false,
         ".",
         "fc,r = fck = 20.1 N/mm²",
         "ft,r = ftk = 2.01 N/mm²",
         "characteristic strengths"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fcstatement(c.basis, 20.1, c.separator), c.fc);
        EXPECT_EQ(ftstatement(c.basis, 2.01, c.separator), c.ft);
        EXPECT_EQ(basisstatement(c.basis, c.byclass, c.separator), c.said);
    }
    EXPECT_EQ(basiskeys(), "characteristic, design or mean");
}

}  // namespace
}  // namespace orlith
