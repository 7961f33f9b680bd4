// SPDX-License-Identifier: MIT
#include "model/concrete/designcodes.h"

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
}  // namespace orlith
