// SPDX-License-Identifier: MIT
#include "model/backbone/outputtable.h"

#include <gtest/gtest.h>

#include <set>

namespace orlith {
namespace {

TEST(OutputTable, EveryFieldOnceWithItsPointsOnItsSide) {
    std::set<int> fields;
    for (const OutputParameter& p : outputtable) {
        SCOPED_TRACE(p.field);
        fields.insert(p.field);
        EXPECT_EQ(outputforfield(p.field), &p);
        const int first = p.side == Side::Compression ? 1 : 6;
        EXPECT_GE(p.value.point, first);
        EXPECT_LT(p.value.point, first + 5);
        if (p.divisor.point != 0) {
            EXPECT_GE(p.divisor.point, first);
            EXPECT_LT(p.divisor.point, first + 5);
        }
        EXPECT_TRUE(p.group.starts_with(p.side == Side::Compression ? "Compression" : "Tension") ||
                    p.group == "Stiffness, K0");
    }
    EXPECT_EQ(fields.size(), 15u);
    EXPECT_EQ(*fields.begin(), kFirstOutputField);
    EXPECT_EQ(*fields.rbegin(), kFirstOutputField + kOutputCount - 1);
    EXPECT_EQ(outputforfield(5), nullptr);
    EXPECT_EQ(outputforfield(21), nullptr);
}

TEST(OutputTable, FieldsOfAPageDoNotOverlap) {
    for (const OutputParameter& a : outputtable)
        for (const OutputParameter& b : outputtable) {
            if (&a == &b || a.page != b.page) continue;
            const bool apart =
                a.box.left + a.box.width <= b.box.left || b.box.left + b.box.width <= a.box.left ||
                a.box.top + a.box.height <= b.box.top || b.box.top + b.box.height <= a.box.top;
            EXPECT_TRUE(apart) << a.field << " and " << b.field;
        }
}

}  // namespace
}  // namespace orlith
