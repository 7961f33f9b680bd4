// SPDX-License-Identifier: MIT
// Test entry for everything that draws with Qt: a GUI application on the
// offscreen platform, so that the tests need no display, with screens of
// several device pixel ratios.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/offscreen_screens.h"

int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (!orlith::useoffscreenscreens(screens)) return 1;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
