// SPDX-License-Identifier: MIT
#include "chart/dragging.h"

#include <gtest/gtest.h>

#include "chart/drawing.h"
#include "model/backbone/backbone.h"
#include "model/common/faults.h"
#include "model/concrete/curves.h"
#include "tests/casenames.h"
#include "tests/fixtures.h"
#include "tests/recording_canvas.h"

namespace orlith {
namespace {

constexpr ImageSize kImage{407, 231};

// The chart as the window keeps it: the model, the scales of the last drawing,
// the drag state and a count of redraws.
struct Chart {
    Model model;
    ChartScales scales;
    DragState drag;
    int curvetype = kCompressIndex;
    int redraws = 0;

    void redraw() {
        RecordingCanvas canvas;
        ++redraws;
        if (const auto side = shownside(curvetype))
            drawchart(canvas, kImage, sidedata(model, *side), scales, ".");
    }
    void press(int x, int y) { pressstep(drag, model, scales, kImage, curvetype, x, y); }
    void move(int x, int y) {
        movestep(drag, model, scales, kImage, x, y, [&] { redraw(); });
    }
    void release(int x, int y) {
        releasestep(drag, model, scales, kImage, x, y, [&] { redraw(); });
    }
};

Chart fc20chart(bool defaults, int curvetype = kCompressIndex) {
    Chart c;
    c.model = fc20model(defaults);
    c.curvetype = curvetype;
    c.redraw();
    c.redraws = 0;
    return c;
}

TEST(PressStep, StartStatePicksTheLastPointInTheOriginBox) {
    for (int curvetype : {kCompressIndex, kTensileIndex}) {
        Chart c = fc20chart(false, curvetype);
        const int expected = curvetype == kCompressIndex ? 5 : 10;
        for (int x = 30; x <= 50; ++x)
            for (int y = 198; y <= 218; ++y) {
                c.press(x, y);
                const bool inside = x >= 36 && x <= 45 && y >= 203 && y <= 212;
                EXPECT_EQ(c.drag.dragpoint, inside ? expected : 0) << x << "," << y;
            }
        EXPECT_EQ(c.redraws, 0);
    }
}

struct Press {
    int x, y, picked;
};

class HitTest : public ::testing::TestWithParam<Press> {};

TEST_P(HitTest, OnTheDefaultCompressionBackbone) {
    Chart c = fc20chart(true);
    c.press(GetParam().x, GetParam().y);
    EXPECT_EQ(c.drag.dragpoint, GetParam().picked);
}

INSTANTIATE_TEST_SUITE_P(Table, HitTest,
                         ::testing::Values(Press{89, 110, 2}, Press{98, 119, 2}, Press{99, 115, 0},
                                           Press{94, 120, 0}, Press{94, 115, 2}, Press{62, 129, 1},
                                           Press{72, 134, 0}, Press{67, 139, 0}, Press{263, 134, 5},
                                           Press{249, 134, 4}, Press{152, 115, 3}),
                         [](const auto& info) {
                             const Press& p = info.param;
                             return casename(info.index, "at" + std::to_string(p.x) + "_" +
                                                             std::to_string(p.y) + "_picks" +
                                                             std::to_string(p.picked));
                         });

TEST(PressStep, HighestNumberWinsAndOnlyTheShownSideCounts) {
    Chart c = fc20chart(true);
    c.model.compoint[2] = c.model.compoint[1];  // L on U
    c.press(94, 115);
    EXPECT_EQ(c.drag.dragpoint, 3);
    // Tension point U drawn on the tension chart at (123, 115); on the
    // compression chart it cannot be picked.
    c.press(123, 115);
    EXPECT_EQ(c.drag.dragpoint, 0);
    c.curvetype = kTensileIndex;
    c.redraw();
    c.press(123, 115);
    EXPECT_EQ(c.drag.dragpoint, 7);
    c.curvetype = 2;  // no side shown
    c.press(123, 115);
    EXPECT_EQ(c.drag.dragpoint, 0);
}

TEST(Drag, ClickWithoutMoveJumpsAndKeepsThePartner) {
    Chart c = fc20chart(true);
    c.press(94, 115);
    ASSERT_EQ(c.drag.dragpoint, 2);
    c.release(94, 115);
    EXPECT_EQ(c.drag.dragpoint, 0);
    EXPECT_EQ(c.redraws, 1);
    EXPECT_NEAR(c.model.compoint[1].strain, 0.00120137, 1e-8);
    EXPECT_NEAR(c.model.compoint[1].stress, 10.0541, 1e-4);
    EXPECT_EQ(c.model.compoint[2].stress, 10.0);
}

TEST(Drag, EveryMovePairsTheReleaseDoesNot) {
    Chart c = fc20chart(true);
    c.press(250, 134);  // R
    ASSERT_EQ(c.drag.dragpoint, 4);
    c.move(240, 150);
    const StrainStress r = frompixel(c.scales, kImage, 240, 150);
    EXPECT_EQ(c.model.compoint[3], r);
    EXPECT_EQ(c.model.compoint[4].stress, r.stress);
    EXPECT_EQ(c.model.compoint[4].strain, 0.005);
    c.move(-20, 260);  // beyond the image: negative strain and stress
    EXPECT_LT(c.model.compoint[3].strain, 0);
    EXPECT_LT(c.model.compoint[3].stress, 0);
    EXPECT_EQ(c.model.compoint[4].stress, c.model.compoint[3].stress);
    c.release(230, 100);
    EXPECT_EQ(c.model.compoint[3], frompixel(c.scales, kImage, 230, 100));
    EXPECT_NE(c.model.compoint[4].stress, c.model.compoint[3].stress);
    EXPECT_EQ(c.redraws, 3);
    EXPECT_EQ(topixel(c.scales, kImage, c.model.compoint[3]), (Pixel{230, 100}));
}

TEST(Drag, MoveAndReleaseWithoutADragDoNothing) {
    Chart c = fc20chart(true);
    const Model before = c.model;
    c.move(94, 115);
    c.release(94, 115);
    EXPECT_EQ(c.redraws, 0);
    EXPECT_EQ(c.model.compoint, before.compoint);
}

TEST(Drag, PressAwayFromMarkersEndsADrag) {
    Chart c = fc20chart(true);
    c.press(94, 115);
    c.press(300, 30);
    EXPECT_EQ(c.drag.dragpoint, 0);
    c.move(10, 10);
    EXPECT_EQ(c.redraws, 0);
}

TEST(Drag, AFailingMoveEndsTheDragAndKeepsWhatItStored) {
    Chart c;  // nothing drawn yet: both scales zero
    c.press(41, 208);
    ASSERT_EQ(c.drag.dragpoint, 5);
    EXPECT_EQ(failuremessage([&] { c.move(50, 200); }), "Floating point division by zero");
    EXPECT_EQ(c.drag.dragpoint, 0);
    EXPECT_EQ(c.model.compoint[4], (StrainStress{0, 0}));
    // Later moves over the image do nothing, instead of failing again.
    EXPECT_EQ(failuremessage([&] { c.move(60, 190); }), "");
    EXPECT_EQ(c.redraws, 0);
}

TEST(Drag, AFailingReleaseEndsTheDragAfterStoringTheStrain) {
    Chart c;
    c.press(41, 208);
    c.scales.xscale = 1000;  // a stress scale of zero alone
    EXPECT_EQ(failuremessage([&] { c.release(50, 200); }), "Floating point division by zero");
    EXPECT_NE(c.model.compoint[4].strain, 0);  // the strain was stored, the stress was not
    EXPECT_EQ(c.model.compoint[4].stress, 0);
    EXPECT_EQ(c.drag.dragpoint, 0);
    EXPECT_EQ(c.redraws, 0);
}

TEST(Drag, AFailingRedrawEndsTheDragAfterThePointAndItsPartnerAreSet) {
    Chart c = fc20chart(true);
    c.press(94, 115);
    const ChartScales scales = c.scales;
    c.model.compeak = 0;  // the next drawing faults at the stress scale
    EXPECT_EQ(failuremessage([&] { c.move(100, 100); }), "Floating point division by zero");
    EXPECT_EQ(c.drag.dragpoint, 0);
    EXPECT_EQ(c.model.compoint[1], frompixel(scales, kImage, 100, 100));
    EXPECT_EQ(c.model.compoint[2].stress, c.model.compoint[1].stress);

    c = fc20chart(true);
    c.press(94, 115);
    c.model.compeak = 0;
    EXPECT_EQ(failuremessage([&] { c.release(100, 100); }), "Floating point division by zero");
    EXPECT_EQ(c.drag.dragpoint, 0);
}

TEST(InMarker, FarAwayPointsDoNotOverflow) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    EXPECT_FALSE(inmarker({big, big}, 0, 0));
    EXPECT_FALSE(inmarker({-big - 1, 0}, 0, 0));
    EXPECT_TRUE(inmarker({big, big}, big - 5, big - 5));
    EXPECT_FALSE(inmarker({10, 10}, 15, 10));
    EXPECT_TRUE(inmarker({10, 10}, 5, 5));
}

}  // namespace
}  // namespace orlith
