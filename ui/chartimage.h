// The image control that shows the chart: it keeps a bitmap of its own size
// once something is drawn, paints it unscaled at its top-left corner, and
// passes its mouse events on.
#pragma once

#include <QImage>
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
    // control's size has changed since.
    Canvas& canvas();
    // A copy of the bitmap as it is now. Always a deep copy: the canvas writes
    // straight into the bitmap's memory, which a shallow copy would share.
    QImage bitmap() const { return bitmap_.copy(); }

    // Mouse events: the button, the position in the control's pixels (outside
    // the control while it holds the mouse).
    std::function<void(Qt::MouseButton, QPoint)> onpress, onrelease;
    std::function<void(QPoint)> onmove;

  signals:
    void painted();  // after each paint of the control

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage bitmap_;
    std::unique_ptr<FastCanvas> canvas_;
};

}  // namespace orlith
