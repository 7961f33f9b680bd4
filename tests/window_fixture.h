// SPDX-License-Identifier: MIT
// A real main window on the offscreen platform for the window tests: shown,
// its start-up calculation run, its error boxes recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "chart/drawing.h"
#include "tests/qt_print.h"
#include "ui/Unit1.h"
#include "ui/imagecanvas.h"

namespace orlith {

// The offscreen screen with the given device pixel ratio (see qt_main.cpp).
inline QScreen* screenwithratio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

// The first label a screen reader gives a control (its buddy label), or
// nothing.
inline QString labelof(QWidget* widget) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    if (!reader) return {};
    for (const auto& [other, relation] : reader->relations(QAccessible::Label))
        return other->text(QAccessible::Name);
    return {};
}

class WindowTest : public ::testing::Test {
  protected:
    // The Confinement page, shown (it is made on first use).
    ConfinementPage& confinementpage() {
        form->PageControl2->setCurrentWidget(form->TabSheet5);
        EXPECT_NE(form->ConfinementInputs, nullptr);
        return *form->ConfinementInputs;
    }
    void SetUp() override { open(); }
    void TearDown() override {
        form.reset();
        QLocale::setDefault(QLocale::c());
    }
    // Shows a new window, on the screen of the given ratio, and lets the
    // queued start-up calculation run.
    void open(qreal ratio = 1) {
        form.reset();
        errors.clear();
        form = std::make_unique<TForm1>();
        form->reporterror = [this](const QString& text) { errors << text; };
        // The settings of this test alone (kept when the window is opened
        // again in it, as a user's are from one run to the next).
        form->settingsfile = settingsdir.filePath("settings.ini");
        if (ratio != 1) {
            QScreen* screen = screenwithratio(ratio);
            ASSERT_NE(screen, nullptr) << "no offscreen screen with ratio " << ratio;
            form->setScreen(screen);
            form->move(screen->geometry().topLeft() + QPoint(257, 90));
        }
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
    }
    // The chart a plain canvas draws for the window's model and side.
    QImage expectedchart(Side side) const {
        QImage image(407, 231, QImage::Format_RGB32);
        image.fill(Qt::white);
        ReferenceCanvas canvas(image);
        ChartScales scales;
        drawchart(canvas, {407, 231}, sidedata(form->model(), side), scales, form->separator());
        return image;
    }
    QStringList outputs() const {
        QStringList texts;
        for (int n = 6; n <= 20; ++n) texts << form->outputfield(n)->text();
        return texts;
    }
    QTemporaryDir settingsdir;
    std::unique_ptr<TForm1> form;
    QStringList errors;
};

}  // namespace orlith
