// SPDX-License-Identifier: MIT
#include "ui/chartimage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "ui/accessiblefactory.h"

namespace orlith {

namespace {

// What a screen reader sees of the chart: a graphic whose description is
// asked of the chart each time it is read.
class ChartAccessible : public QAccessibleWidget {
  public:
    explicit ChartAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Chart) {}
    QString text(QAccessible::Text kind) const override {
        const auto* chart = static_cast<const ChartImage*>(widget());
        if (kind == QAccessible::Description && chart->describe) return chart->describe();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

ChartImage::ChartImage(QWidget* parent) : QWidget(parent) {
    installaccessible<ChartImage, ChartAccessible>();
    // Moves without a button held reach the control too.
    setMouseTracking(true);
}

ChartImage::~ChartImage() = default;

Canvas& ChartImage::canvas() {
    const qreal ratio = devicePixelRatioF();
    if (!canvas_ || bitmap_.deviceIndependentSize() != QSizeF(size()) || ratio_ != ratio) {
        canvas_.reset();
        painter_.reset();
        ratio_ = ratio;
        if (ratio == 1) {
            bitmap_ = QImage(size(), QImage::Format_RGB32);
            bitmap_.fill(Qt::white);
            canvas_ = std::make_unique<FastCanvas>(bitmap_);
        } else {
            bitmap_ = QImage(qCeil(width() * ratio), qCeil(height() * ratio), QImage::Format_RGB32);
            bitmap_.setDevicePixelRatio(ratio);
            bitmap_.fill(Qt::white);
            painter_ = std::make_unique<QPainter>(&bitmap_);
            canvas_ = std::make_unique<PainterCanvas>(*painter_, true);
        }
    }
    update();  // shows what is drawn, whole or as far as it got
    return *canvas_;
}

void ChartImage::descriptionchanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void ChartImage::paintEvent(QPaintEvent*) {
    if (!bitmap_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, bitmap_);
    }
    emit painted();
}

namespace {

// The logical pixel that holds the pointer. At a ratio of 1 positions are
// whole pixels already; at other ratios they can fall between.
QPoint pixel(const QMouseEvent* event) {
    const QPointF at = event->position();
    return QPoint(qFloor(at.x()), qFloor(at.y()));
}

}  // namespace

// Only the left button captures the mouse: Qt grabs it for the widget under
// any pressed button, so moves and releases outside the image are dropped
// here unless the left button is held.
bool ChartImage::delivered(const QMouseEvent* event) const {
    return leftheld_ || rect().contains(event->position().toPoint());
}

void ChartImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftheld_ = true;
    if (onpress) onpress(event->button(), pixel(event));
}

void ChartImage::mouseMoveEvent(QMouseEvent* event) {
    if (!delivered(event)) return;
    if (onmove) onmove(pixel(event));
}

void ChartImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool shown = delivered(event);
    if (event->button() == Qt::LeftButton) leftheld_ = false;
    if (!shown) return;
    if (onrelease) onrelease(event->button(), pixel(event));
}

}  // namespace orlith

// The meta-object code of this source's class, compiled with it.
#include "moc_chartimage.cpp"
