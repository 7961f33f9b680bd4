// SPDX-License-Identifier: MIT
// Starts the program as usual and ends it right after the first paint that
// shows the chart,
// printing the wall-clock time of that moment (CLOCK_REALTIME, nanoseconds)
// and the peak resident memory so far (kB). tools/measure-startup.sh turns
// these into start-up figures.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <ctime>

#include "ui/Unit1.h"
#include "ui/application.h"

namespace {

long peakresidentkb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    return orlith::runapplication(argc, argv, [](orlith::TForm1& form) {
        // The first paint that shows the chart: the window is on the screen
        // with its content.
        QObject::connect(form.Image1, &orlith::ChartImage::painted, [&form] {
            if (form.Image1->bitmap().isNull()) return;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld %ld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                        peakresidentkb());
            std::fflush(stdout);
            QApplication::exit(0);
        });
    });
}
