// SPDX-License-Identifier: MIT
// The smallest Qt Widgets window: a label and a button. It prints the time of
// its first paint and its peak memory (tools/paintreport.h), so that
// tools/measure-startup.sh can set the program's start-up against it.
//   minimal-window [width height]
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

#include "tools/paintreport.h"

namespace {

// A button that reports the window's first paint and ends the program.
class LastPainted : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        orlith::reportafterpaint();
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
