// SPDX-License-Identifier: MIT
// Test entry for everything that draws with Qt: a GUI application on the
// offscreen platform, so that the tests need no display, with screens of
// several device pixel ratios.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include "tests/offscreen_screens.h"
#include "tests/own_settings.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // The offscreen platform's fonts: the folder beside this program.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        wchar_t program[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
        const QString folder = QFileInfo(QString::fromWCharArray(program, length)).path();
        qputenv("QT_QPA_FONTDIR", (folder + "/fonts").toUtf8());
    }
#endif
    if (!orlith::keepusersettingsapart()) return 1;
    QTemporaryFile screens;
    if (!orlith::useoffscreenscreens(screens)) return 1;
    QApplication app(argc, argv);
#ifdef _WIN32
    // Windows has Arial; the offscreen platform's font folder has its metric
    // twin, which fontconfig puts in its place here.
    QFont::insertSubstitution("Arial", "Liberation Sans");
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
