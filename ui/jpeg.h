// SPDX-License-Identifier: MIT
// Decoding of the embedded reference pictures with libjpeg, so that showing
// them does not depend on Qt's image format plugins.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>

namespace orlith {

// Decodes a JPEG image to RGB; a null image when the data are not a JPEG that
// libjpeg can read.
QImage decodejpeg(const QByteArray& data);

// Decodes a JPEG image row by row, from the top to row `last` (or its last
// row), without keeping the image: `row` is called for each row y with the
// image's size and returns where that row goes, 4 bytes a pixel in the layout
// of QImage::Format_RGB32 (null to give up); `decoded(y)` follows once it is
// there. False when the data are not a JPEG that libjpeg can read or a row had
// nowhere to go (the rows so far stand).
bool decodejpegrows(const QByteArray& data, int last,
                    const std::function<uchar*(QSize size, int y)>& row,
                    const std::function<void(int y)>& decoded);

}  // namespace orlith
