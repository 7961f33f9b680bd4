// SPDX-License-Identifier: MIT
#include "model/concrete/designcodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "model/handover/abaqus.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

TEST(DesignCodes, EachKeyAndTitleNamesOneCode) {
    std::set<std::string_view> keys, titles;
    for (const DesignCodeInfo& info : kDesignCodes) {
        EXPECT_TRUE(keys.insert(info.key).second) << info.key;
        EXPECT_TRUE(titles.insert(info.title).second) << info.title;
        EXPECT_EQ(designcodeforkey(info.key), info.code);
        EXPECT_EQ(&designcodeinfo(info.code), &info);
    }
    EXPECT_EQ(designcodeforkey("2015"), std::nullopt);
    EXPECT_EQ(designcodeforkey("GB 50010-2010"), std::nullopt);
    EXPECT_EQ(designcodekeys(), "2002 or 2010");
}

// What the table says of the modulus is what the curves do with it.
TEST(DesignCodes, ReadsModulusIsWhatTheCurvesDo) {
    for (const DesignCodeInfo& info : kDesignCodes) {
        const Model a = curvesof(info.code, 20.1, 2.01, 30000);
        const Model b = curvesof(info.code, 20.1, 2.01, 36000);
        EXPECT_EQ(a.comstress != b.comstress, info.readsmodulus) << info.title;
    }
}

// Each row carries every text the sheet and the CSV lay out for its curves:
// the two formulas without placeholders, the compression values with three,
// the tension values with two, and five distinct CSV names whose first and
// fourth are the curves' peak strains; and whether the material files take
// its curves is what their writer does.
TEST(DesignCodes, EachRowCarriesTheSheetsAndTheCsvsTexts) {
    const auto placeholders = [](std::string_view text) {
        int count = 0;
        for (int n = 1; n <= 9; ++n)
            if (text.find("%" + std::to_string(n)) != std::string_view::npos) ++count;
        return count;
    };
    for (const DesignCodeInfo& info : kDesignCodes) {
        SCOPED_TRACE(std::string(info.title));
        const int expected[] = {0, 3, 0, 2};
        for (std::size_t k = 0; k < 4; ++k) {
            ASSERT_NE(info.sheetlines[k], nullptr);
            EXPECT_GT(std::string_view(info.sheetlines[k]).size(), 10u);
            EXPECT_EQ(placeholders(info.sheetlines[k]), expected[k]) << info.sheetlines[k];
        }
        // The first formula names its code.
        EXPECT_NE(std::string_view(info.sheetlines[0]).find(info.title), std::string_view::npos);
        std::set<std::string_view> keys;
        for (const CodeCoefficient& c : info.coefficients) {
            EXPECT_FALSE(c.csvkey.empty());
            EXPECT_TRUE(keys.insert(c.csvkey).second) << c.csvkey;
        }
        EXPECT_EQ(info.coefficients[0].which, Coefficient::EpsC);
        EXPECT_EQ(info.coefficients[3].which, Coefficient::EpsT);
        EXPECT_EQ(info.coefficients[4].which, Coefficient::AlphaT);
        const Model m = curvesof(info.code, 20.1, 2.01, 30000);
        bool taken = true;
        try {
            checkmaterialcurves(m, "The material is made from");
        } catch (const MaterialError&) {
            taken = false;
        }
        EXPECT_EQ(taken, info.handedover);
    }
}

}  // namespace
}  // namespace orlith
