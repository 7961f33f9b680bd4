// SPDX-License-Identifier: MIT
#include "ui/imagecanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "chart/drawing.h"
#include "model/backbone/backbone.h"
#include "model/common/faults.h"
#include "model/concrete/curves.h"
#include "tests/fixtures.h"
#include "tests/recording_canvas.h"

namespace orlith {
namespace {

constexpr ImageSize kImage{407, 231};

QImage blankimage(QRgb colour = 0xff808080) {
    QImage image(kImage.width, kImage.height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255),
           yellow = qRgb(255, 255, 0), grey = qRgb(128, 128, 128);

template <typename CanvasType>
QImage drawn(const Model& m, Side side) {
    QImage image = blankimage();
    {
        CanvasType canvas(image);
        ChartScales scales;
        drawchart(canvas, kImage, sidedata(m, side), scales, ".");
    }
    return image;
}

template <typename CanvasType>
class CanvasConventions : public ::testing::Test {};
using CanvasTypes = ::testing::Types<ReferenceCanvas, FastCanvas>;
TYPED_TEST_SUITE(CanvasConventions, CanvasTypes);

TYPED_TEST(CanvasConventions, ChartPixels) {
    const QImage image = drawn<TypeParam>(fc20model(true), Side::Compression);
    // The cleared image has a one-pixel black border.
    for (QPoint p : {QPoint(0, 0), QPoint(406, 0), QPoint(0, 230), QPoint(406, 230)})
        EXPECT_EQ(image.pixel(p), black) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(1, 1), white);
    EXPECT_EQ(image.pixel(405, 229), white);
    // Frame corners and a grid crossing.
    for (QPoint p : {QPoint(366, 208), QPoint(366, 23), QPoint(41, 23), QPoint(171, 134)})
        EXPECT_EQ(image.pixel(p), black) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(41, 208), blue);  // the backbone, drawn last, starts at the origin
    EXPECT_EQ(image.pixel(40, 208), white);
    EXPECT_EQ(image.pixel(367, 208), white);
    // Marker X at (263, 134): box 258..267 x 129..138, outline blue, inside
    // yellow; nothing at the box's right and bottom edges.
    EXPECT_EQ(image.pixel(263, 129), blue);
    EXPECT_EQ(image.pixel(258, 133), blue);
    EXPECT_EQ(image.pixel(263, 131), yellow);
    EXPECT_EQ(image.pixel(263, 139), white);
    EXPECT_EQ(image.pixel(268, 133), white);
}

TYPED_TEST(CanvasConventions, LineStopsBeforeItsEndPixel) {
    QImage image = blankimage(white);
    {
        TypeParam canvas(image);
        canvas.setpen(kRed);
        canvas.moveto(10, 10);
        canvas.lineto(20, 10);
        canvas.lineto(20, 30);
        canvas.lineto(5, 40);
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(19, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(20, 10), qRgb(255, 0, 0));  // drawn by the next segment
    EXPECT_EQ(image.pixel(20, 29), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 40), white);  // the end of the last segment
    EXPECT_EQ(image.pixel(21, 10), white);
}

TYPED_TEST(CanvasConventions, RectangleAndTextCells) {
    QImage image = blankimage(grey);
    {
        TypeParam canvas(image);
        canvas.setpen(kBlue);
        canvas.setbrush(kYellow);
        canvas.rectangle(10, 10, 20, 15);
        canvas.setbrush(kWhite);
        canvas.textout(100, 100, "20.0");
    }
    EXPECT_EQ(image.pixel(10, 10), blue);
    EXPECT_EQ(image.pixel(19, 14), blue);
    EXPECT_EQ(image.pixel(20, 14), grey);
    EXPECT_EQ(image.pixel(19, 15), grey);
    EXPECT_EQ(image.pixel(11, 11), yellow);
    // The text cell is opaque white with black ink, its corner at (100, 100).
    EXPECT_EQ(image.pixel(100, 100), white);
    EXPECT_EQ(image.pixel(99, 100), grey);
    EXPECT_EQ(image.pixel(100, 99), grey);
    int ink = 0, background = 0;
    for (int y = 100; y < 100 + QFontMetrics(chartfont()).height(); ++y)
        for (int x = 100; x < 100 + QFontMetrics(chartfont()).horizontalAdvance("20.0"); ++x) {
            ink += image.pixel(x, y) == black;
            background += image.pixel(x, y) == white;
        }
    EXPECT_GT(ink, 10);
    EXPECT_GT(background, ink);
}

// The fast canvas is allowed only because it gives the reference's pixels:
// random strengths, points inside and outside the image, negative values.
TEST(FastCanvas, SamePixelsAsTheReferenceOverRandomStates) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto between = [&](double low, double high) { return low + (high - low) * unit(random); };
    int faults = 0;
    for (int round = 0; round < 300; ++round) {
        Model m;
        m.fc = round % 10 == 0 ? between(-50, 400) : between(5, 80);
        m.ft = round % 10 == 1 ? between(-5, 10) : between(0.5, 5);
        try {
            computecurves(m);
        } catch (const Failure&) {
        }
        for (int n = 1; n <= 10; ++n) {
            const double reach = round % 3 == 0 ? 20 : 1.5;
            point(m, n) = {between(-0.3, reach) * (n <= 5 ? m.epsc * 5 : m.epst * 5),
                           between(-0.3, reach) * (n <= 5 ? m.fc : m.ft)};
        }
        for (Side side : {Side::Compression, Side::Tension}) {
            QImage reference = blankimage(), fast = blankimage();
            std::string referencefault, fastfault;
            ChartScales s1, s2;
            try {
                ReferenceCanvas canvas(reference);
                drawchart(canvas, kImage, sidedata(m, side), s1, round % 2 ? "," : ".");
            } catch (const Failure& e) {
                referencefault = e.what();
            }
            try {
                FastCanvas canvas(fast);
                drawchart(canvas, kImage, sidedata(m, side), s2, round % 2 ? "," : ".");
            } catch (const Failure& e) {
                fastfault = e.what();
            }
            faults += !referencefault.empty();
            EXPECT_EQ(referencefault, fastfault);
            ASSERT_TRUE(reference == fast) << "round " << round << " fc " << m.fc << " ft " << m.ft;
        }
    }
    EXPECT_LT(faults, 100);
}

TEST(FastCanvas, SameLinesAsTheReference) {
    // Lines of every slope and direction, inside the image and across its
    // edges, each drawn over a marker pixel at its end.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-40, 446), y(-40, 270);
    for (int round = 0; round < 2000; ++round) {
        QImage reference = blankimage(), fast = blankimage();
        const QPoint from(x(random), y(random));
        const QPoint to = round % 4 == 0 ? from + QPoint(x(random) % 7, y(random) % 7)
                                         : QPoint(x(random), y(random));
        {
            ReferenceCanvas r(reference);
            FastCanvas f(fast);
            for (Canvas* c : {static_cast<Canvas*>(&r), static_cast<Canvas*>(&f)}) {
                c->setpen(kYellow);
                c->moveto(to.x() - 1, to.y());
                c->lineto(to.x() + 1, to.y());
                c->setpen(kRed);
                c->moveto(from.x(), from.y());
                c->lineto(to.x(), to.y());
            }
        }
        ASSERT_TRUE(reference == fast)
            << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
    }
}

// Lines with an end on an edge of the image, going every way: the fast
// canvas keeps every pixel inside the image (the memory just above and below
// it stays as it was) and draws what the reference does.
TEST(FastCanvas, LinesFromTheEdgesStayInTheImage) {
    const int width = 407, height = 231, guard = 2;
    const QRgb untouched = 0xff123456;
    std::vector<QRgb> block(static_cast<std::size_t>((height + 2 * guard) * width), untouched);
    QImage fast(reinterpret_cast<uchar*>(block.data() + guard * width), width, height, width * 4,
                QImage::Format_RGB32);
    std::vector<QPoint> edges;
    for (const int x : {0, 1, 7, 200, 405, 406})
        edges.insert(edges.end(), {{x, 0}, {x, height - 1}});
    for (const int y : {0, 1, 9, 115, 229, 230})
        edges.insert(edges.end(), {{0, y}, {width - 1, y}});
    int lines = 0;
    for (const QPoint& edge : edges)
        for (const QPoint& other : {QPoint(3, 5), QPoint(250, 40), QPoint(100, 229),
                                    QPoint(405, 120), QPoint(60, 1), QPoint(1, 200)}) {
            for (const bool outward : {false, true}) {
                const QPoint from = outward ? edge : other, to = outward ? other : edge;
                if (from == to) continue;
                QImage reference = blankimage(white);
                fast.fill(white);
                ReferenceCanvas r(reference);
                FastCanvas f(fast);
                for (Canvas* c : {static_cast<Canvas*>(&r), static_cast<Canvas*>(&f)}) {
                    c->setpen(kRed);
                    c->moveto(from.x(), from.y());
                    c->lineto(to.x(), to.y());
                }
                ++lines;
                ASSERT_TRUE(reference == fast)
                    << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
                for (int i = 0; i < guard * width; ++i) {
                    ASSERT_EQ(block[static_cast<std::size_t>(i)], untouched)
                        << "above, " << from.x() << "," << from.y() << " to " << to.x() << ","
                        << to.y();
                    ASSERT_EQ(block[block.size() - 1 - static_cast<std::size_t>(i)], untouched)
                        << "below, " << from.x() << "," << from.y() << " to " << to.x() << ","
                        << to.y();
                }
            }
        }
    EXPECT_GT(lines, 200);
}

// Boxes as wide as the image or wider that lie wholly above or below it draw
// nothing, and those that reach into it draw what the reference does. (Such a
// box once cleared memory far past the image.)
TEST(FastCanvas, WideBoxesOutsideTheImageDrawNothing) {
    struct Box {
        const char* name;
        int x1, y1, x2, y2;
        bool drawn;
    };
    const Box boxes[] = {
        {"below", -10, 300, 500, 320, false},
        {"just below", 0, 231, 407, 240, false},
        {"above", -10, -50, 500, -20, false},
        {"just above", -5, -9, 420, 0, false},
        {"over the bottom edge", -10, 225, 500, 320, true},
        {"over the top edge", -10, -50, 500, 3, true},
        {"over it all", -10, -50, 500, 320, true},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        QImage reference = blankimage(white), fast = blankimage(white);
        ReferenceCanvas r(reference);
        FastCanvas f(fast);
        for (Canvas* c : {static_cast<Canvas*>(&r), static_cast<Canvas*>(&f)}) {
            c->setpen(kRed);
            c->setbrush(kYellow);
            c->rectangle(box.x1, box.y1, box.x2, box.y2);
        }
        EXPECT_TRUE(reference == fast);
        EXPECT_EQ(fast == blankimage(white), !box.drawn);
    }
    // So do white lines across the whole width just above and below it.
    for (const int y : {-1, -40, 231, 400}) {
        SCOPED_TRACE(y);
        QImage fast = blankimage(black);
        FastCanvas f(fast);
        f.setpen(kWhite);
        f.moveto(-20, y);
        f.lineto(500, y);
        f.lineto(-30, y);
        EXPECT_TRUE(fast == blankimage(black));
    }
}

TEST(FastCanvas, ReusedCanvasRedrawsTheSame) {
    QImage once = blankimage(), twice = blankimage();
    const Model m = fc20model(true);
    {
        ReferenceCanvas canvas(once);
        ChartScales scales;
        drawchart(canvas, kImage, sidedata(m, Side::Compression), scales, ".");
    }
    FastCanvas canvas(twice);
    ChartScales scales;
    drawchart(canvas, kImage, sidedata(m, Side::Tension), scales, ".");
    drawchart(canvas, kImage, sidedata(m, Side::Compression), scales, ".");
    EXPECT_TRUE(once == twice);
}

// Pixels far outside the image reach the canvases as the low 32 bits of their
// coordinates, so a marker's box can wrap around the 32-bit range. Nothing of
// it may overflow (the sanitizer build checks), and both pixel canvases still
// agree.
TEST(Canvases, BoxesAcrossThe32BitLimitsDrawWithoutOverflow) {
    for (const double fc : {6.8843358e-7, 254.19514127665758}) {
        SCOPED_TRACE(fc);
        Model m;
        m.fc = fc;
        m.ft = 2.0;
        computecurves(m);
        setdefaults(m);
        ChartScales probe;
        RecordingCanvas none;
        drawchart(none, kImage, sidedata(m, Side::Compression), probe, ".");
        // Some marker's box crosses the edge of the 32-bit range.
        bool crosses = false;
        for (const StrainStress& p : m.compoint) {
            const Pixel at = topixel(probe, kImage, p);
            for (const std::int64_t v : {at.x, at.y})
                crosses |= v - 5 < std::numeric_limits<std::int32_t>::min() + 0LL ||
                           v + 5 > std::numeric_limits<std::int32_t>::max() + 0LL;
        }
        EXPECT_TRUE(crosses);
        EXPECT_EQ(drawn<ReferenceCanvas>(m, Side::Compression),
                  drawn<FastCanvas>(m, Side::Compression));
        QImage smooth = blankimage();
        QPainter painter(&smooth);
        PainterCanvas canvas(painter, true);
        ChartScales scales;
        drawchart(canvas, kImage, sidedata(m, Side::Compression), scales, ".");
    }
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    const int boxes[][4] = {{top - 4, top - 4, bottom + 5, bottom + 5},
                            {bottom + 3, 10, bottom - (-13), 20},
                            {top, bottom, bottom, top},
                            {10, top - 1, 20, bottom + 1}};
    for (const auto& b : boxes) {
        QImage reference = blankimage(), fast = blankimage(), smooth = blankimage();
        {
            ReferenceCanvas r(reference);
            FastCanvas f(fast);
            QPainter painter(&smooth);
            PainterCanvas p(painter, true);
            for (Canvas* c :
                 {static_cast<Canvas*>(&r), static_cast<Canvas*>(&f), static_cast<Canvas*>(&p)}) {
                c->setpen(kBlue);
                c->setbrush(kYellow);
                c->ellipse(b[0], b[1], b[2], b[3]);
                c->rectangle(b[0], b[1], b[2], b[3]);
                c->moveto(b[0], b[1]);
                c->lineto(b[2], b[3]);
                c->textout(b[0], b[1], "1.0");
            }
        }
        EXPECT_EQ(reference, fast) << b[0] << "," << b[1] << " " << b[2] << "," << b[3];
    }
}

}  // namespace
}  // namespace orlith
