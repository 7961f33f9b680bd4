// SPDX-License-Identifier: MIT
// Decoding of the embedded reference pictures with libjpeg, so that showing
// them does not depend on Qt's image format plugins.
#pragma once

#include <QByteArray>
#include <QImage>

namespace orlith {

// Decodes a JPEG image to RGB; a null image when the data are not a JPEG that
// libjpeg can read.
QImage decodejpeg(const QByteArray& data);

}  // namespace orlith
