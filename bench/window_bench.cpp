// SPDX-License-Identifier: MIT
// One frame of a drag as the user sees it: a mouse move delivered to the real
// window, through the move step and the redraw to the repaint of the chart on
// the window's backing store, at a device pixel ratio of 1 and of 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "ui/Unit1.h"

namespace {

QScreen* screenwithratio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

void BM_DragFrame(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    QScreen* screen = screenwithratio(ratio);
    if (!screen) {
        state.SkipWithError("no screen with that device pixel ratio");
        return;
    }
    orlith::TForm1 form;
    form.reporterror = [&](const QString& text) {
        state.SkipWithError(text.toStdString().c_str());
    };
    form.setScreen(screen);
    form.move(screen->geometry().topLeft() + QPoint(257, 90));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
    QCoreApplication::processEvents();
    form.Button2Click();  // the default backbone; point U at (94, 115)
    QTest::mousePress(form.Image1, Qt::LeftButton, {}, QPoint(94, 115));
    int x = 94;
    for (auto _ : state) {
        x = x == 94 ? 95 : 94;  // a move of one pixel and back
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 115),
                         form.Image1->mapToGlobal(QPointF(x, 115)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form.Image1, &move);
        form.Image1->repaint();
    }
    QTest::mouseRelease(form.Image1, Qt::LeftButton, {}, QPoint(x, 115));
}
BENCHMARK(BM_DragFrame)->Arg(1)->Arg(2);

}  // namespace
