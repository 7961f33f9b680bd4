// SPDX-License-Identifier: MIT
// PNG files of the program and of Qt's own resources, read by Qt's built-in
// PNG reader alone. Reading an image the usual way first offers it to every
// installed image format plugin, which loads them all (and the SVG module
// with them): about half a megabyte of a start-up that reads no image in
// those formats.
#pragma once

#include <QImage>
#include <QString>

namespace orlith {

// The image in the PNG file at `path`; a null image when it cannot be read.
QImage readpng(const QString& path);

}  // namespace orlith
