// SPDX-License-Identifier: MIT
// Canvases that draw into a QImage (Format_RGB32) with the pixel conventions
// of the chart canvas: a plain one that calls QPainter for every operation,
// and a fast one that gives the same pixels with cheaper means. A third one
// draws the same figure smoothly through any painter, for surfaces finer than
// the chart's pixels (a screen with a device pixel ratio above 1, a PDF page).
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "chart/canvas.h"

namespace orlith {

// The chart's label font: a small sans-serif, 11 pixels high, without
// antialiasing so that every pixel is either ink or background.
QFont chartfont();

// The label font with antialiasing, for the smooth canvas.
QFont smoothchartfont();

// Every operation is one QPainter call (text: a background fill and a
// drawText). Obviously right, and the reference for the fast canvas.
class ReferenceCanvas : public Canvas {
  public:
    explicit ReferenceCanvas(QImage& image);
    void setpen(Rgb colour) override;
    void setbrush(Rgb colour) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void moveto(int x, int y) override;
    void lineto(int x, int y) override;
    void textout(int x, int y, std::string_view text) override;

  private:
    QImage& image_;
    QPainter painter_;
    QFontMetrics metrics_;
    QColor pen_, brush_;
    QPoint current_;
};

// Draws in the chart's logical pixels through a painter whose device may be
// finer (an image with a device pixel ratio, a transformed PDF page): logical
// pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1). Rectangles
// and axis-aligned lines fill whole logical pixels, as the pixel canvases do;
// slanted lines run between the centres of the pixels they join, one logical
// pixel wide and antialiased, and so are ellipses and text, so the figure is
// sharp at the device's resolution. The coordinates and the figure are those
// of the pixel canvases; only the rendering of slanted edges differs.
class PainterCanvas : public Canvas {
  public:
    // With `sprites`, markers and labels are drawn once at the device's ratio
    // and copied after, which a screen redrawn at every mouse move needs; a
    // page for print keeps them as vector drawing.
    explicit PainterCanvas(QPainter& painter, bool sprites = false);
    void setpen(Rgb colour) override;
    void setbrush(Rgb colour) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void moveto(int x, int y) override;
    void lineto(int x, int y) override;
    void textout(int x, int y, std::string_view text) override;

  private:
    void fill(double x1, double y1, double x2, double y2,
              const QColor& colour);  // pixels, inclusive
    void drawellipse(QPainter& painter, QRectF box);
    void drawtextcell(QPainter& painter, QPointF at, const QString& text);
    // The picture that `draw` makes in a box of the given logical size, cached
    // under `key` at the painter's device pixel ratio.
    const QImage& sprite(const std::string& key, QSizeF size,
                         const std::function<void(QPainter&)>& draw);

    QPainter& painter_;
    bool sprites_;
    QFontMetrics metrics_;
    QColor pen_, brush_;
    QPoint current_;
    std::unordered_map<std::string, QImage> cache_;
};

// The same pixels, faster: the rectangle and axis-aligned lines are direct
// fills of the image's memory, ellipses and texts are drawn once into cached
// sprites and copied, slanted lines inside the image are walked by hand, and
// only what leaves the image goes through QPainter. It writes into the image's
// memory directly, so the image must not be shared (shallow-copied) while the
// canvas lives: take deep copies.
class FastCanvas : public Canvas {
  public:
    explicit FastCanvas(QImage& image);
    ~FastCanvas() override;
    void setpen(Rgb colour) override;
    void setbrush(Rgb colour) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void moveto(int x, int y) override;
    void lineto(int x, int y) override;
    void textout(int x, int y, std::string_view text) override;

  private:
    // A small picture drawn once with QPainter, kept as the runs of pixels it
    // covers, to be copied where it is needed.
    struct Sprite {
        struct Run {
            int dx, dy, length;  // position relative to the drawing position
            std::size_t first;   // index of its first colour in `colours`
        };
        std::vector<Run> runs;
        std::vector<QRgb> colours;
    };
    void fill(long x1, long y1, long x2, long y2, QRgb colour);  // inclusive, clipped
    void blit(const Sprite& sprite, int x, int y);
    QPainter& painter(QRgb pen);
    void slantedline(QPoint from, QPoint to);
    static Sprite makesprite(const QImage& drawn, int dx, int dy);

    QImage& image_;
    QRgb* bits_;
    int stride_;  // in pixels
    QRgb pen_ = 0xff000000, brush_ = 0xff000000;
    QPoint current_;
    std::optional<QPainter> painter_;
    std::optional<QRgb> painterpen_;
    QFontMetrics metrics_;
    std::unordered_map<std::string, Sprite> texts_;
    std::unordered_map<std::string, Sprite> ellipses_;
};

}  // namespace orlith
