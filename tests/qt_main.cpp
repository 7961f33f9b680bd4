// Test entry for everything that draws with Qt: a GUI application on the
// offscreen platform, so that the tests need no display. The platform gets
// three screens side by side, with device pixel ratios of 1, 2 and 1.5, so
// that one run can show a window at each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char** argv) {
    QTemporaryFile screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        if (!screens.open()) return 1;
        screens.write(R"({"screens": [
            {"name": "ratio1", "x": 0, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 1},
            {"name": "ratio2", "x": 1200, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 2},
            {"name": "ratio1.5", "x": 2400, "y": 0, "width": 1200, "height": 900, "logicalDpi": 96, "dpr": 1.5}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
