// SPDX-License-Identifier: MIT
// Qt's offscreen platform with three screens side by side, with device pixel
// ratios of 1, 2 and 1.5, so that one process can show a window at each. For
// the window tests and the benchmarks; used only where the platform is the
// offscreen one (or not chosen).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>

namespace orlith {

// Call before the application object is made; the file must outlive it.
inline bool useoffscreenscreens(QTemporaryFile& screens) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return true;
#ifdef _WIN32
    // Qt splits the platform's arguments at colons, a drive's among them: the
    // file goes in the working folder, and is named from there.
    screens.setFileTemplate("offscreen-screens-XXXXXX.json");
#endif
    if (!screens.open()) return false;
    screens.write(R"({"screens": [
        {"name": "ratio1", "x": 0, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 1},
        {"name": "ratio2", "x": 1200, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 2},
        {"name": "ratio1.5", "x": 2400, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 1.5}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" +
                QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    return true;
}

}  // namespace orlith
