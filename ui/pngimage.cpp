// SPDX-License-Identifier: MIT
#include "ui/pngimage.h"

#include <QImageReader>

namespace orlith {

QImage readpng(const QString& path) {
    QImageReader reader(path, "png");
    // With the format named and detection off, the reader takes the built-in
    // handler for it without asking the plugins.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace orlith
