// SPDX-License-Identifier: MIT
// A reference picture: a JPEG resource shown unscaled at its 96-dpi size in
// the control's top-left corner. At a device pixel ratio of 1 it is decoded
// row by row each time it is painted, down to the lowest row the paint needs,
// and never kept: a decoded copy would hold four bytes a pixel (about 380 kB
// for the larger picture) for the whole session, to save a millisecond on the
// rare repaints of a still picture. At any other ratio the picture drawn at
// twice the resolution is decoded, scaled to the ratio where that is not 2,
// and kept for as long as the ratio stays.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace orlith {

class ReferencePicture : public QWidget {
    Q_OBJECT
  public:
    // `resource`: the picture's path without ".jpg"; the one at twice the
    // resolution is at `resource` + "@2x.jpg".
    ReferencePicture(const QString& resource, QWidget* parent);

    // The picture as the control paints it at `ratio`, at that ratio.
    QImage picture(qreal ratio) const;
    // The picture kept for a ratio other than 1; null when none is.
    const QImage& kept() const { return kept_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString resource_;
    QImage kept_;
};

}  // namespace orlith
