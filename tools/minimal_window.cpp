// SPDX-License-Identifier: MIT
// The smallest Qt Widgets window: a label and a button. It prints the time of
// its first paint and its peak memory as the start-up probe does, so that
// tools/measure-startup.sh can set the program's start-up against it.
//   minimal-window [width height]
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long peakresidentkb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// A button that reports its first paint and ends the program.
class LastPainted : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    peakresidentkb());
        std::fflush(stdout);
        QApplication::exit(0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("A label"));
    layout->addWidget(new LastPainted("A button"));
    // minimal-window [width height]: a window of the program's size, for
    // the memory its pixels take.
    if (argc == 3) window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return QApplication::exec();
}
