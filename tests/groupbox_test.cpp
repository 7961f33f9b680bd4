// SPDX-License-Identifier: MIT
// The group box that draws Fusion's frame itself looks exactly as Fusion
// draws a plain group box, at every ratio, font and state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "tests/casenames.h"
#include "tests/window_fixture.h"
#include "ui/groupbox.h"

namespace orlith {
namespace {

struct BoxCase {
    const char* title;
    bool checkable;
    qreal ratio;
    int pixelsize;
    bool enabled;
    bool dark;
};

// The box, shown alone in a window on the screen of the case's ratio, as the
// screen would show it.
QImage shown(QGroupBox& box, QStyle& style, const BoxCase& c) {
    QWidget window;
    if (QScreen* screen = screenwithratio(c.ratio)) window.setScreen(screen);
    window.setStyle(&style);
    if (c.dark) {
        QPalette dark(QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, Qt::white);
        window.setPalette(dark);
    }
    QFont font("Liberation Sans");
    font.setPixelSize(c.pixelsize);
    window.setFont(font);
    box.setParent(&window);
    box.setStyle(&style);
    box.setTitle(QString::fromUtf8(c.title));
    box.setCheckable(c.checkable);
    box.setEnabled(c.enabled);
    box.setGeometry(8, 8, 233, 265);
    window.resize(250, 280);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QImage image = box.grab().toImage();
    box.setParent(nullptr);
    return image;
}

class GroupBoxLook : public ::testing::TestWithParam<BoxCase> {};

TEST_P(GroupBoxLook, IsFusionsOwnDrawing) {
    const BoxCase& c = GetParam();
    ASSERT_NE(screenwithratio(c.ratio), nullptr);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_NE(fusion, nullptr);
    QGroupBox plain;
    GroupBox ours(QString(), nullptr);
    const QImage expected = shown(plain, *fusion, c);
    const QImage got = shown(ours, *fusion, c);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupBoxLook,
    ::testing::Values(BoxCase{"concrete model information", false, 1, 11, true, false},
                      BoxCase{"concrete model information", false, 2, 11, true, false},
                      BoxCase{"concrete model information", false, 1.5, 11, true, false},
                      BoxCase{"混凝土模型信息", false, 1, 11, true, false},
                      BoxCase{"concrete model information", false, 1, 20, true, false},
                      BoxCase{"concrete model information", false, 1, 11, false, false},
                      BoxCase{"concrete model information", false, 1, 11, true, true},
                      BoxCase{"", false, 1, 11, true, false},
                      BoxCase{"checkable", true, 1, 11, true, false},
                      BoxCase{"checkable", true, 2, 11, false, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) {
        const BoxCase& c = info.param;
        return casename(info.index, std::string(c.checkable ? "checkable_" : "") + "ratio" +
                                        std::to_string(static_cast<int>(c.ratio * 10)) + "_px" +
                                        std::to_string(c.pixelsize) +
                                        (c.enabled ? "" : "_disabled") + (c.dark ? "_dark" : ""));
    });

// Under another style the box is that style's plain group box.
TEST(GroupBoxOtherStyle, IsThePlainGroupBox) {
    std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    ASSERT_NE(windows, nullptr);
    const BoxCase c{"concrete model information", false, 1, 11, true, false};
    QGroupBox plain;
    GroupBox ours(QString(), nullptr);
    EXPECT_TRUE(shown(ours, *windows, c) == shown(plain, *windows, c));
}

}  // namespace
}  // namespace orlith
