// SPDX-License-Identifier: MIT
// What the program's start-up loads, seen from inside the process: the real
// start (runapplication) on the offscreen platform, stopped once the window
// has been painted with its chart and has its icon. Its own executable, since
// what a process has loaded cannot be unloaded by the tests before it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/application.h"

namespace orlith {
namespace {

struct StartSeen {
    QSet<QString> files;  // every file mapped into the process
    bool iconset = false;
};

StartSeen start() {
    StartSeen seen;
    int argc = 1;
    char name[] = "orlith-concrete";
    char* argv[] = {name, nullptr};
    runapplication(argc, argv, [&seen](TForm1& form) {
        QObject::connect(form.Image1, &ChartImage::painted, &form, [&seen, &form] {
            if (form.Image1->bitmap().isNull()) return;
            // After the icon, which is set once the first chart is painted.
            QTimer::singleShot(0, [&seen] {
                QFile maps("/proc/self/maps");
                if (maps.open(QIODevice::ReadOnly))
                    for (const QByteArray& line : maps.readAll().split('\n')) {
                        const qsizetype path = line.indexOf('/');
                        if (path >= 0) seen.files.insert(QString::fromUtf8(line.mid(path)));
                    }
                seen.iconset = !QApplication::windowIcon().isNull();
                QApplication::exit(0);
            });
        });
    });
    return seen;
}

bool isfontfile(const QString& path) {
    for (const char* suffix : {".ttf", ".otf", ".ttc", ".pfb", ".pcf", ".pcf.gz"})
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return true;
    return false;
}

TEST(StartUp, LoadsNoImagePluginAndOneFontFile) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const StartSeen seen = start();
    ASSERT_TRUE(seen.iconset);
    QStringList plugins, fonts;
    for (const QString& file : seen.files) {
        if (file.contains(QLatin1String("/imageformats/"))) plugins << file;
        if (isfontfile(file)) fonts << file;
    }
    // The pictures are read by libjpeg, the PNGs by Qt's built-in reader.
    EXPECT_TRUE(plugins.isEmpty()) << plugins.join(' ').toStdString();
    // The window's font, and no other: nothing is laid out in the
    // application's default font before the window's is set.
    EXPECT_EQ(fonts.size(), 1) << fonts.join(' ').toStdString();
}

}  // namespace
}  // namespace orlith
