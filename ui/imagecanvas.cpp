// SPDX-License-Identifier: MIT
#include "ui/imagecanvas.h"

#include <QtMath>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>

namespace orlith {

QFont chartfont() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont smoothchartfont() {
    QFont font = chartfont();
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

namespace {

QColor qcolour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A one-pixel solid pen. With a square cap Qt's aliased cosmetic stroker draws
// both end pixels of a line. (A flat cap leaves out the end with the larger
// coordinate whatever the direction, which is the start of a line drawn
// leftwards or upwards; so lines are drawn whole and their end pixel put back.)
QPen chartpen(const QColor& colour) {
    QPen pen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

// Draws the line from `from` up to, but not including, `to`: the whole line,
// then the end pixel as it was before.
void drawlinebeforeend(QPainter& painter, QImage& image, QPoint from, QPoint to) {
    QRgb* end = image.rect().contains(to) ? reinterpret_cast<QRgb*>(image.scanLine(to.y())) + to.x()
                                          : nullptr;
    const QRgb before = end ? *end : 0;
    painter.drawLine(from, to);
    if (end) *end = before;
}

// A QRect from its left, top, width and height, worked out in 64 bits: none
// when its edges do not fit QRect's 32-bit arithmetic or it is over 2^30
// pixels wide or high. Only a box that wrapped around the 32-bit coordinates
// of a pixel far outside the image can be such a one, and nothing of it could
// be seen; every other box is the QRect it always was.
std::optional<QRect> fittedrect(std::int64_t left, std::int64_t top, std::int64_t width,
                                std::int64_t height) {
    constexpr std::int64_t kMost = std::int64_t{1} << 30;
    const auto fits = [&](std::int64_t start, std::int64_t size) {
        return size > -kMost && size < kMost && start + size <= INT_MAX &&
               start + size - 1 >= INT_MIN;
    };
    if (!fits(left, width) || !fits(top, height)) return std::nullopt;
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                 static_cast<int>(height));
}

// QRect's width and height count the outline pixels once more: a box covering
// x1..x2-1 is the rectangle of width x2 - x1 - 1.
std::optional<QRect> outlinebox(int x1, int y1, int x2, int y2) {
    return fittedrect(x1, y1, std::int64_t{x2} - x1 - 1, std::int64_t{y2} - y1 - 1);
}

void preparepainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(chartfont());
}

std::optional<QRect> textcell(const QFontMetrics& metrics, int x, int y, const QString& text) {
    return fittedrect(x, y, metrics.horizontalAdvance(text), metrics.height());
}

void drawtext(QPainter& painter, const QFontMetrics& metrics, int x, int y, const QString& text,
              const QColor& background) {
    const std::optional<QRect> cell = textcell(metrics, x, y, text);
    if (!cell) return;
    painter.fillRect(*cell, background);
    painter.setPen(chartpen(Qt::black));
    painter.drawText(x, y + metrics.ascent(), text);
}

}  // namespace

ReferenceCanvas::ReferenceCanvas(QImage& image)
    : image_(image), painter_(&image), metrics_(chartfont()) {
    preparepainter(painter_);
}

void ReferenceCanvas::setpen(Rgb colour) {
    pen_ = qcolour(colour);
}
void ReferenceCanvas::setbrush(Rgb colour) {
    brush_ = qcolour(colour);
}

void ReferenceCanvas::rectangle(int x1, int y1, int x2, int y2) {
    painter_.setPen(chartpen(pen_));
    painter_.setBrush(brush_);
    if (const auto box = outlinebox(x1, y1, x2, y2)) painter_.drawRect(*box);
}

void ReferenceCanvas::ellipse(int x1, int y1, int x2, int y2) {
    painter_.setPen(chartpen(pen_));
    painter_.setBrush(brush_);
    if (const auto box = outlinebox(x1, y1, x2, y2)) painter_.drawEllipse(*box);
}

void ReferenceCanvas::moveto(int x, int y) {
    current_ = QPoint(x, y);
}

void ReferenceCanvas::lineto(int x, int y) {
    painter_.setPen(chartpen(pen_));
    if (current_ != QPoint(x, y)) drawlinebeforeend(painter_, image_, current_, QPoint(x, y));
    current_ = QPoint(x, y);
}

void ReferenceCanvas::textout(int x, int y, std::string_view text) {
    drawtext(painter_, metrics_, x, y,
             QString::fromUtf8(text.data(), static_cast<int>(text.size())), brush_);
}

PainterCanvas::PainterCanvas(QPainter& painter, bool sprites)
    : painter_(painter), sprites_(sprites), metrics_(smoothchartfont()) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setFont(smoothchartfont());
}

namespace {

// A one-logical-pixel pen for slanted lines; square caps close the corners
// where segments meet (round ones would cost curves).
QPen smoothpen(const QColor& colour) {
    return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QPointF centre(QPoint p) {
    return QPointF(p.x() + 0.5, p.y() + 0.5);
}

// Sprites get a margin for what antialiasing puts outside their box.
constexpr double kSpriteMargin = 2;

}  // namespace

void PainterCanvas::setpen(Rgb colour) {
    pen_ = qcolour(colour);
}
void PainterCanvas::setbrush(Rgb colour) {
    brush_ = qcolour(colour);
}

// Logical pixels x1..x2, y1..y2 (in floating point, so that no coordinate can
// overflow).
void PainterCanvas::fill(double x1, double y1, double x2, double y2, const QColor& colour) {
    if (x1 > x2 || y1 > y2) return;
    painter_.fillRect(QRectF(x1, y1, x2 - x1 + 1, y2 - y1 + 1), colour);
}

void PainterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const double right = x2 - 1.0, bottom = y2 - 1.0;
    fill(x1, y1, right, bottom, brush_);
    fill(x1, y1, right, y1, pen_);
    fill(x1, bottom, right, bottom, pen_);
    fill(x1, y1, x1, bottom, pen_);
    fill(right, y1, right, bottom, pen_);
}

void PainterCanvas::drawellipse(QPainter& painter, QRectF box) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(smoothpen(pen_));
    painter.setBrush(brush_);
    painter.drawEllipse(box);
}

void PainterCanvas::ellipse(int x1, int y1, int x2, int y2) {
    // The outline runs through the centres of the outermost pixels.
    const double width = static_cast<double>(x2) - x1 - 1.0;
    const double height = static_cast<double>(y2) - y1 - 1.0;
    if (!sprites_ || width < 0 || height < 0 || width > 64 || height > 64) {
        drawellipse(painter_, QRectF(x1 + 0.5, y1 + 0.5, width, height));
        return;
    }
    const std::string key = "e" + std::to_string(pen_.rgb()) + "," + std::to_string(brush_.rgb()) +
                            "," + std::to_string(width) + "," + std::to_string(height);
    const QImage& picture = sprite(key, QSizeF(width + 1, height + 1), [&](QPainter& p) {
        drawellipse(p, QRectF(kSpriteMargin + 0.5, kSpriteMargin + 0.5, width, height));
    });
    painter_.drawImage(QPointF(x1 - kSpriteMargin, y1 - kSpriteMargin), picture);
}

void PainterCanvas::moveto(int x, int y) {
    current_ = QPoint(x, y);
}

void PainterCanvas::lineto(int x, int y) {
    const QPoint from = current_, to(x, y);
    current_ = to;
    if (from == to) return;
    // Axis-aligned: the pixels from the start up to the end, which is left
    // out, as on the pixel canvases.
    if (from.y() == to.y()) {
        if (to.x() > from.x())
            fill(from.x(), to.y(), to.x() - 1.0, to.y(), pen_);
        else
            fill(to.x() + 1.0, to.y(), from.x(), to.y(), pen_);
    } else if (from.x() == to.x()) {
        if (to.y() > from.y())
            fill(to.x(), from.y(), to.x(), to.y() - 1.0, pen_);
        else
            fill(to.x(), to.y() + 1.0, to.x(), from.y(), pen_);
    } else {
        painter_.setPen(smoothpen(pen_));
        painter_.drawLine(centre(from), centre(to));
    }
}

void PainterCanvas::drawtextcell(QPainter& painter, QPointF at, const QString& text) {
    painter.fillRect(QRectF(at.x(), at.y(), metrics_.horizontalAdvance(text), metrics_.height()),
                     brush_);
    painter.setFont(smoothchartfont());
    painter.setPen(QPen(Qt::black));
    painter.drawText(QPointF(at.x(), at.y() + metrics_.ascent()), text);
}

void PainterCanvas::textout(int x, int y, std::string_view text) {
    const QString qtext = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    if (!sprites_) {
        drawtextcell(painter_, QPointF(x, y), qtext);
        return;
    }
    const std::string key = "t" + std::to_string(brush_.rgb()) + "," + std::string(text);
    const QImage& picture =
        sprite(key, QSizeF(metrics_.horizontalAdvance(qtext), metrics_.height()),
               [&](QPainter& p) { drawtextcell(p, QPointF(kSpriteMargin, kSpriteMargin), qtext); });
    painter_.drawImage(QPointF(x - kSpriteMargin, y - kSpriteMargin), picture);
}

const QImage& PainterCanvas::sprite(const std::string& key, QSizeF size,
                                    const std::function<void(QPainter&)>& draw) {
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    if (cache_.size() >= 256) cache_.clear();
    const qreal ratio = painter_.device()->devicePixelRatio();
    const QSizeF padded = size + QSizeF(2 * kSpriteMargin, 2 * kSpriteMargin);
    QImage picture(qCeil(padded.width() * ratio), qCeil(padded.height() * ratio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    draw(p);
    p.end();
    return cache_.emplace(key, std::move(picture)).first->second;
}

FastCanvas::FastCanvas(QImage& image)
    : image_(image),
      bits_(reinterpret_cast<QRgb*>(image.bits())),
      stride_(static_cast<int>(image.bytesPerLine() / 4)),
      metrics_(chartfont()) {}

FastCanvas::~FastCanvas() = default;

// The painter for what is not done by hand, begun on first use and kept; its
// pen is set only when the colour changes.
QPainter& FastCanvas::painter(QRgb pen) {
    if (!painter_) {
        painter_.emplace(&image_);
        preparepainter(*painter_);
    }
    if (painterpen_ != pen) {
        painter_->setPen(chartpen(QColor(pen)));
        painterpen_ = pen;
    }
    return *painter_;
}

void FastCanvas::setpen(Rgb colour) {
    pen_ = qRgb(colour.r, colour.g, colour.b);
}
void FastCanvas::setbrush(Rgb colour) {
    brush_ = qRgb(colour.r, colour.g, colour.b);
}

void FastCanvas::fill(long x1, long y1, long x2, long y2, QRgb colour) {
    x1 = std::max(x1, 0L);
    y1 = std::max(y1, 0L);
    x2 = std::min(x2, static_cast<long>(image_.width()) - 1);
    y2 = std::min(y2, static_cast<long>(image_.height()) - 1);
    // A box wholly beside, above or below the image leaves an empty range.
    if (x1 > x2 || y1 > y2) return;
    const unsigned char byte = colour & 0xff;
    if (colour == byte * 0x01010101u) {
        // A colour of four equal bytes (white) can be set with memset, which
        // the C library does far faster than a loop of stores.
        const long count = (x2 - x1 + 1) * 4;
        if (count == stride_ * 4L) {  // whole rows: one block
            std::memset(bits_ + y1 * stride_, byte,
                        static_cast<std::size_t>(count * (y2 - y1 + 1)));
            return;
        }
        for (long y = y1; y <= y2; ++y)
            std::memset(bits_ + y * stride_ + x1, byte, static_cast<std::size_t>(count));
        return;
    }
    for (long y = y1; y <= y2; ++y) {
        QRgb* row = bits_ + y * stride_;
        std::fill(row + x1, row + x2 + 1, colour);
    }
}

void FastCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (!outlinebox(x1, y1, x2, y2)) return;  // as the reference canvas
    if (x2 - 1L <= x1 || y2 - 1L <= y1) {     // degenerate boxes: leave them to QPainter
        QPainter& p = painter(pen_);
        p.setBrush(QColor(brush_));
        if (const auto box = outlinebox(x1, y1, x2, y2)) p.drawRect(*box);
        return;
    }
    fill(x1 + 1L, y1 + 1L, x2 - 2L, y2 - 2L, brush_);
    fill(x1, y1, x2 - 1L, y1, pen_);
    fill(x1, y2 - 1L, x2 - 1L, y2 - 1L, pen_);
    fill(x1, y1, x1, y2 - 1L, pen_);
    fill(x2 - 1L, y1, x2 - 1L, y2 - 1L, pen_);
}

FastCanvas::Sprite FastCanvas::makesprite(const QImage& drawn, int dx, int dy) {
    Sprite sprite;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            Sprite::Run run{x + dx, y + dy, 0, sprite.colours.size()};
            for (; x < drawn.width() && qAlpha(row[x]) != 0; ++x, ++run.length)
                sprite.colours.push_back(row[x] | 0xff000000);
            sprite.runs.push_back(run);
        }
    }
    return sprite;
}

void FastCanvas::blit(const Sprite& sprite, int x, int y) {
    const long width = image_.width(), height = image_.height();
    for (const Sprite::Run& run : sprite.runs) {
        const long row = static_cast<long>(y) + run.dy;
        if (row < 0 || row >= height) continue;
        long left = static_cast<long>(x) + run.dx;
        long first = static_cast<long>(run.first);
        long length = run.length;
        if (left < 0) {
            length += left;
            first -= left;
            left = 0;
        }
        length = std::min(length, width - left);
        if (length > 0)
            std::copy_n(sprite.colours.begin() + first, length, bits_ + row * stride_ + left);
    }
}

namespace {

// Sprites are drawn with a margin around their box for anything a glyph draws
// outside its cell.
constexpr int kMargin = 4;
constexpr int kLargestSprite = 64;
constexpr std::size_t kMostSprites = 256;

QImage blanksprite(int width, int height) {
    QImage image(width + 2 * kMargin, height + 2 * kMargin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

std::string colourkey(QRgb a, QRgb b) {
    std::string key(reinterpret_cast<const char*>(&a), sizeof a);
    key.append(reinterpret_cast<const char*>(&b), sizeof b);
    return key;
}

}  // namespace

void FastCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const long width = static_cast<long>(x2) - x1, height = static_cast<long>(y2) - y1;
    if (width < 1 || height < 1 || width > kLargestSprite || height > kLargestSprite) {
        QPainter& p = painter(pen_);
        p.setBrush(QColor(brush_));
        if (const auto box = outlinebox(x1, y1, x2, y2)) p.drawEllipse(*box);
        return;
    }
    std::string key = colourkey(pen_, brush_) + std::to_string(width * 1000 + height);
    auto found = ellipses_.find(key);
    if (found == ellipses_.end()) {
        if (ellipses_.size() >= kMostSprites) ellipses_.clear();
        QImage drawn = blanksprite(static_cast<int>(width), static_cast<int>(height));
        QPainter p(&drawn);
        preparepainter(p);
        p.setPen(chartpen(QColor(pen_)));
        p.setBrush(QColor(brush_));
        p.drawEllipse(*outlinebox(kMargin, kMargin, kMargin + static_cast<int>(width),
                                  kMargin + static_cast<int>(height)));
        p.end();
        found = ellipses_.emplace(std::move(key), makesprite(drawn, -kMargin, -kMargin)).first;
    }
    blit(found->second, x1, y1);
}

void FastCanvas::moveto(int x, int y) {
    current_ = QPoint(x, y);
}

void FastCanvas::lineto(int x, int y) {
    const QPoint from = current_;
    current_ = QPoint(x, y);
    if (from.y() == y && from.x() != x) {
        // Horizontal: every pixel from the start up to the end, which is left out.
        if (x > from.x())
            fill(from.x(), y, x - 1L, y, pen_);
        else
            fill(x + 1L, y, from.x(), y, pen_);
    } else if (from.x() == x && from.y() != y) {
        if (y > from.y())
            fill(x, from.y(), x, y - 1L, pen_);
        else
            fill(x, y + 1L, x, from.y(), pen_);
    } else if (from != current_) {
        if (image_.rect().contains(from) && image_.rect().contains(current_))
            slantedline(from, current_);
        else  // QPainter clips lines that leave the image
            drawlinebeforeend(painter(pen_), image_, from, current_);
    }
}

// The pixels of Qt's aliased cosmetic stroker for a square-capped line between
// two points inside the image, without the end point. The stroker walks the
// major axis from the smaller coordinate to the larger in 16.16 fixed point:
// the step is the truncated quotient of the two deltas, and the walk starts
// half a pixel before the first point (the cap), rounded towards the slope.
void FastCanvas::slantedline(QPoint from, QPoint to) {
    const bool xmajor = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
    // Work in (major, minor) coordinates.
    int a1 = xmajor ? from.x() : from.y(), b1 = xmajor ? from.y() : from.x();
    int a2 = xmajor ? to.x() : to.y(), b2 = xmajor ? to.y() : to.x();
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const int increment = static_cast<int>((static_cast<long long>(b2 - b1) << 16) / (a2 - a1));
    int minor = b1 * 65536 - (increment >> 1);
    minor += ((increment > 0 ? 64 : 32) * increment) >> 6;
    for (int major = a1; major <= a2; ++major, minor += increment) {
        const int x = xmajor ? major : minor >> 16;
        const int y = xmajor ? minor >> 16 : major;
        if (x != to.x() || y != to.y()) bits_[static_cast<long>(y) * stride_ + x] = pen_;
    }
}

void FastCanvas::textout(int x, int y, std::string_view text) {
    std::string key = colourkey(brush_, 0);
    key.append(text);
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        if (texts_.size() >= kMostSprites) texts_.clear();
        const QString qtext = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
        const QRect cell = *textcell(metrics_, 0, 0, qtext);
        QImage drawn = blanksprite(cell.width(), cell.height());
        QPainter p(&drawn);
        preparepainter(p);
        drawtext(p, metrics_, kMargin, kMargin, qtext, QColor(brush_));
        p.end();
        found = texts_.emplace(std::move(key), makesprite(drawn, -kMargin, -kMargin)).first;
    }
    blit(found->second, x, y);
}

}  // namespace orlith
