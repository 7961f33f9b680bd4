// SPDX-License-Identifier: MIT
// The window's own steps as the user meets them. One frame of a drag: a
// mouse move delivered to the real window, through the move step and the
// redraw to the repaint of the chart on the window's backing store, at a
// device pixel ratio of 1 and of 2; and opening a project.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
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

// Opening a project, from the file to the chart drawn: read, the curves
// computed, the backbones put in place, the window brought up to date and
// the chart repainted.
void BM_OpenProject(benchmark::State& state) {
    QTemporaryDir directory;
    orlith::TForm1 form;
    form.reporterror = [&](const QString& text) {
        state.SkipWithError(text.toStdString().c_str());
    };
    form.settingsfile = directory.filePath("settings.ini");
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
    QCoreApplication::processEvents();
    form.ComboBox1->setCurrentIndex(3);  // C30
    form.Button5Click();
    const QString path = directory.filePath("c30.orlith");
    if (!form.saveprojectto(path)) state.SkipWithError("the project was not saved");
    for (auto _ : state) {
        if (!form.openproject(path)) state.SkipWithError("the project did not open");
        form.Image1->repaint();
    }
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// A member of twenty materials: every class of the list by both codes
// until there are twenty, each fitted, the first shown. Opening it reads
// and computes all twenty.
void openmember(benchmark::State& state, orlith::TForm1& form, const QTemporaryDir& directory) {
    form.reporterror = [&](const QString& text) {
        state.SkipWithError(text.toStdString().c_str());
    };
    form.settingsfile = directory.filePath("settings.ini");
    form.askname = [](const QString&, const std::string&) { return std::nullopt; };
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
    QCoreApplication::processEvents();
    orlith::ConcreteSession& session = form.session();
    for (int k = 0; k < 20; ++k) {
        if (k > 0) session.addmaterial("material " + std::to_string(k + 1));
        form.ComboBox5->setCurrentIndex(k % 2);
        form.ComboBox1->setCurrentIndex(k / 2);
        form.Button5Click();
    }
    session.choosematerial(0);
    const QString path = directory.filePath("member.orlith");
    if (!form.saveprojectto(path)) state.SkipWithError("the project was not saved");
}

void BM_OpenProjectOfTwentyMaterials(benchmark::State& state) {
    QTemporaryDir directory;
    orlith::TForm1 form;
    openmember(state, form, directory);
    const QString path = directory.filePath("member.orlith");
    for (auto _ : state) {
        if (!form.openproject(path)) state.SkipWithError("the project did not open");
        form.Image1->repaint();
    }
}
BENCHMARK(BM_OpenProjectOfTwentyMaterials)->Unit(benchmark::kMillisecond);

// Choosing another material in the list: its curves computed, every
// control brought up to date and the chart repainted.
void BM_ChooseMaterial(benchmark::State& state) {
    QTemporaryDir directory;
    orlith::TForm1 form;
    openmember(state, form, directory);
    std::size_t next = 0;
    for (auto _ : state) {
        next = (next + 7) % 20;
        form.session().choosematerial(next);
        form.Image1->repaint();
    }
}
BENCHMARK(BM_ChooseMaterial)->Unit(benchmark::kMillisecond);

}  // namespace
