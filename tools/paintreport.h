// SPDX-License-Identifier: MIT
// What the start-up probes print at the moment they measure: the wall-clock
// time (CLOCK_REALTIME, nanoseconds) and the peak resident memory so far
// (VmHWM, kB), on one line; tools/measure-startup.sh reads it.
#pragma once

#include <QFile>
#include <cstdio>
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
}

}  // namespace orlith
