// Benchmark entry. The chart benchmarks draw with Qt, which wants a GUI
// application; the offscreen platform needs no display.
#include <benchmark/benchmark.h>

#ifdef ORLITH_BENCH_QT
#include <QGuiApplication>
#endif

int main(int argc, char** argv) {
#ifdef ORLITH_BENCH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
