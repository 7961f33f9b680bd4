// SPDX-License-Identifier: MIT
#include "ui/referencepicture.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QResource>

#include "ui/accessiblefactory.h"
#include "ui/jpeg.h"

namespace orlith {

namespace {

// The resource's bytes where it is stored, without a copy.
QByteArray resourcedata(const QString& path) {
    return QResource(path).uncompressedData();
}

// What a screen reader sees: a graphic with the name the window gives it.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

}  // namespace

ReferencePicture::ReferencePicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {
    installaccessible<ReferencePicture, PictureAccessible>();
}

QImage ReferencePicture::picture(qreal ratio) const {
    QImage image = ratio == 1 ? QImage() : decodejpeg(resourcedata(resource_ + "@2x.jpg"));
    if (image.isNull()) return decodejpeg(resourcedata(resource_ + ".jpg"));
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

void ReferencePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1) {
        if (kept_.isNull() || kept_.devicePixelRatio() != ratio) kept_ = picture(ratio);
        painter.drawImage(QPoint(0, 0), kept_);
        return;
    }
    kept_ = QImage();
    const QRect area = event->rect();
    QImage line;  // one row at a time, drawn where the paint needs it
    decodejpegrows(
        resourcedata(resource_ + ".jpg"), area.bottom(),
        [&line](QSize size, int) -> uchar* {
            if (line.isNull()) line = QImage(size.width(), 1, QImage::Format_RGB32);
            return line.isNull() ? nullptr : line.bits();
        },
        [&](int y) {
            if (y >= area.top()) painter.drawImage(QPoint(0, y), line);
        });
}

}  // namespace orlith

// The meta-object code of this source's class, compiled with it.
#include "moc_referencepicture.cpp"
