// SPDX-License-Identifier: MIT
#include "model/backbone/backbone.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/casenames.h"

namespace orlith {
namespace {

TEST(Backbone, StartsAtTheOrigin) {
    const Model m;
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(point(m, n), (StrainStress{0, 0})) << n;
}

TEST(Backbone, DefaultsForBothSides) {
    Model m;
    m.compoint[1] = {1, 2};
    setdefaults(m);
    const StrainStress expected[10] = {{0.0006, 8},    {0.0012, 10},   {0.0025, 10}, {0.0047, 8},
                                       {0.005, 8},     {0.00005, 0.6}, {0.00012, 1}, {0.00014, 1},
                                       {0.00016, 0.8}, {0.00018, 0.8}};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(point(m, n), expected[n - 1]) << n;
    Model again = m;
    setdefaults(again);
    EXPECT_EQ(again.compoint, m.compoint);
    EXPECT_EQ(again.tenpoint, m.tenpoint);
}

TEST(Backbone, PointNumbersCoverBothSides) {
    Model m;
    point(m, 3) = {1, 2};
    point(m, 8) = {3, 4};
    EXPECT_EQ(m.compoint[2], (StrainStress{1, 2}));
    EXPECT_EQ(m.tenpoint[2], (StrainStress{3, 4}));
    EXPECT_THROW(point(m, 0), std::out_of_range);
    EXPECT_THROW(point(m, 11), std::out_of_range);
}

struct Pairing {
    int n;
    int partner;  // 0: nothing changes
};

class PairStress : public ::testing::TestWithParam<Pairing> {};

TEST_P(PairStress, CopiesTheStressToThePartnerOnly) {
    const Pairing p = GetParam();
    Model m;
    for (int k = 1; k <= 10; ++k) point(m, k) = {k * 0.001, k * 1.5};
    point(m, p.n).stress = -7.25;
    Model expected = m;
    if (p.partner != 0) point(expected, p.partner).stress = -7.25;
    pairstress(m, p.n);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(point(m, k), point(expected, k)) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PairStress,
    ::testing::Values(Pairing{1, 0}, Pairing{2, 3}, Pairing{3, 2}, Pairing{4, 5}, Pairing{5, 4},
                      Pairing{6, 0}, Pairing{7, 8}, Pairing{8, 7}, Pairing{9, 10}, Pairing{10, 9}),
    [](const auto& info) { return casename(info.index, "point" + std::to_string(info.param.n)); });

TEST(PairStress, RunsOneWay) {
    Model m;
    m.compoint[1] = {0.0012, 10};
    m.compoint[2] = {0.0025, 9.5};
    Model other = m;
    pairstress(m, 3);
    EXPECT_EQ(m.compoint[1], (StrainStress{0.0012, 9.5}));
    EXPECT_EQ(m.compoint[2], (StrainStress{0.0025, 9.5}));
    pairstress(other, 2);
    EXPECT_EQ(other.compoint[2], (StrainStress{0.0025, 10}));
}

}  // namespace
}  // namespace orlith
