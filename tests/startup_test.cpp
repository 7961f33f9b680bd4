// SPDX-License-Identifier: MIT
// What the program's start-up loads, seen from inside the process: the real
// start (runapplication) on the offscreen platform, stopped once the window
// has been painted with its chart and has its icon. Its own executable, since
// what a process has loaded cannot be unloaded by the tests before it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "project/projectfile.h"
#include "tests/own_settings.h"
#include "ui/Unit1.h"
#include "ui/application.h"

namespace orlith {
namespace {

// Before any test reads a setting.
const bool kSettingsApart = keepusersettingsapart();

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
            if (!form.Image1->hasbitmap()) return;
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

// Printing is loaded on the first Print: nothing of Qt's print support (nor
// the program's library of it) is mapped at start.
TEST(StartUp, LeavesPrintingUnloaded) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const StartSeen seen = start();
    ASSERT_TRUE(seen.iconset);
    ASSERT_TRUE(std::any_of(seen.files.begin(), seen.files.end(), [](const QString& file) {
        return file.contains(QLatin1String("libQt6Widgets"));
    })) << "the maps name Qt's libraries";
    for (const QString& file : seen.files)
        EXPECT_FALSE(file.contains(QLatin1String("PrintSupport")) ||
                     file.contains(QLatin1String("orlith-concrete-print")))
            << file.toStdString();
}

#ifndef _WIN32  // names that are bytes: POSIX
// A project named on the command line by a name that is not text (GBK: 梁),
// beside one that Qt shows alike (柱): the window opens the one named.
TEST(StartUp, OpensTheProjectNamedByItsBytes) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
    const std::string column = folder + "\xd6\xf9.orlith", beam = folder + "\xc1\xba.orlith";
    for (const auto& [name, classname, fc, ft, ec] :
         {std::tuple{column, "C30", "20.1", "2.01", "30000"},
          std::tuple{beam, "C50", "32.4", "2.64", "34500"}}) {
        Project p;
        p.material().inputs =
            readinputs(DesignCode::GB2002, classname, InputTexts{fc, ft, ec, std::nullopt}, ".");
        writeprojectfile(name, p, "test");
    }
    for (const bool afterdashes : {false, true}) {
        SCOPED_TRACE(afterdashes ? "after --" : "alone");
        std::string program = "orlith-concrete", dashes = "--", named = beam;
        std::vector<char*> argv = {program.data()};
        if (afterdashes) argv.push_back(dashes.data());
        argv.push_back(named.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(argv.size()) - 1;
        std::optional<std::string> opened, classname;
        QStringList errors;
        runapplication(argc, argv.data(), [&](TForm1& form) {
            form.reporterror = [&](const QString& text) {
                errors << text;
                QApplication::exit(1);
            };
            QObject::connect(&form.session(), &ConcreteSession::projectchanged, &form, [&] {
                opened = form.projectpath();
                classname = form.session().inputs().classname;
                QTimer::singleShot(0, [] { QApplication::exit(0); });
            });
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(opened, beam);
        EXPECT_EQ(classname, "C50");
    }
    ::remove(column.c_str());
    ::remove(beam.c_str());
}
#endif

}  // namespace
}  // namespace orlith
