#include "ui/chartimage.h"

#include <QMouseEvent>
#include <QPainter>

namespace orlith {

ChartImage::ChartImage(QWidget* parent) : QWidget(parent) {
    // Moves without a button held reach the control too.
    setMouseTracking(true);
}

ChartImage::~ChartImage() = default;

Canvas& ChartImage::canvas() {
    if (!canvas_ || bitmap_.size() != size()) {
        canvas_.reset();
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        canvas_ = std::make_unique<FastCanvas>(bitmap_);
    }
    update();  // shows what is drawn, whole or as far as it got
    return *canvas_;
}

void ChartImage::paintEvent(QPaintEvent*) {
    if (!bitmap_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, bitmap_);
    }
    emit painted();
}

namespace {

QPoint pixel(const QMouseEvent* event) {
    return event->position().toPoint();
}

}  // namespace

void ChartImage::mousePressEvent(QMouseEvent* event) {
    if (onpress) onpress(event->button(), pixel(event));
}

void ChartImage::mouseMoveEvent(QMouseEvent* event) {
    if (onmove) onmove(pixel(event));
}

void ChartImage::mouseReleaseEvent(QMouseEvent* event) {
    if (onrelease) onrelease(event->button(), pixel(event));
}

}  // namespace orlith
