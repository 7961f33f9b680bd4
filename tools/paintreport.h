// SPDX-License-Identifier: MIT
// What the start-up probes print at the moment they measure: the wall-clock
// time (CLOCK_REALTIME, nanoseconds) and the peak resident memory so far
// (VmHWM, kB), on one line; tools/measure-startup.sh reads it. With
// ORLITH_SMAPS_FILE set they also copy /proc/self/smaps there at that moment,
// for tools/memory-by-mapping.sh.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace orlith {

inline long peakresidentkb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

inline void reportpaint() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                peakresidentkb());
    std::fflush(stdout);
    if (const char* copy = std::getenv("ORLITH_SMAPS_FILE")) {
        QFile smaps("/proc/self/smaps"), target(QString::fromLocal8Bit(copy));
        // /proc files have no size: read to the end rather than copy.
        if (smaps.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly))
            target.write(smaps.readAll());
    }
}

// Reports once the paint under way is over (the whole window painted) and
// ends the program; later calls do nothing.
inline void reportafterpaint() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    QTimer::singleShot(0, [] {
        reportpaint();
        QCoreApplication::exit(0);
    });
}

}  // namespace orlith
