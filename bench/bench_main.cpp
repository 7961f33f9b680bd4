// SPDX-License-Identifier: MIT
// Benchmark entry. The chart and window benchmarks draw with Qt, which wants
// an application object; the offscreen platform needs no display, and gets
// screens of several device pixel ratios.
#include <benchmark/benchmark.h>

#ifdef ORLITH_BENCH_QT
#include <QApplication>

#include "tests/offscreen_screens.h"
#endif

int main(int argc, char** argv) {
#ifdef ORLITH_BENCH_QT
    QTemporaryFile screens;
    if (!orlith::useoffscreenscreens(screens)) return 1;
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
