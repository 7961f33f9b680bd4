// SPDX-License-Identifier: MIT
// The image control that shows the chart: it keeps a bitmap of its own size
// once something is drawn, paints it unscaled at its top-left corner, and
// passes its mouse events on. At a device pixel ratio of 1 the bitmap has one
// pixel per logical pixel and is drawn by the fast pixel canvas; at any other
// ratio it has the screen's resolution and is drawn smoothly through a
// painter, in the same logical coordinates.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/imagecanvas.h"

namespace orlith {

class ChartImage : public QWidget {
    Q_OBJECT
  public:
    explicit ChartImage(QWidget* parent);
    ~ChartImage() override;

    // The canvas on the bitmap, made (white) when first asked for or when the
    // control's size or device pixel ratio has changed since.
    Canvas& canvas();
    // A copy of the bitmap as it is now. Always a deep copy: the canvas writes
    // straight into the bitmap's memory, which a shallow copy would share.
    QImage bitmap() const { return bitmap_.copy(); }
    // Whether the control has a bitmap yet (it has none before the first
    // drawing), without copying it.
    bool hasbitmap() const { return !bitmap_.isNull(); }

    // Mouse events: the button, the logical pixel that holds the pointer
    // (outside the control while it holds the mouse).
    std::function<void(Qt::MouseButton, QPoint)> onpress, onrelease;
    std::function<void(QPoint)> onmove;
    // The text a screen reader reads as the chart's description, made when it
    // is asked for so that it is always current.
    std::function<QString()> describe;

    // Tells assistive technology that the description has changed; costs
    // nothing while none is listening.
    void descriptionchanged();

  signals:
    void painted();  // after each paint of the control

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool delivered(const QMouseEvent* event) const;
    QImage bitmap_;
    qreal ratio_ = 1;
    bool leftheld_ = false;              // the left button went down on the image and is held
    std::unique_ptr<QPainter> painter_;  // for the smooth canvas
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace orlith
