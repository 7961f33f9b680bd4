// SPDX-License-Identifier: MIT
// Starts the program as usual and ends it right after the first paint of the
// window that shows the chart (once the whole window has been painted, the
// reference picture below the chart included), printing the time of that
// moment and the peak resident memory so far (tools/paintreport.h).
// tools/measure-startup.sh turns these into start-up figures.
#include <QApplication>

#include "tools/paintreport.h"
#include "ui/Unit1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    return orlith::runapplication(argc, argv, [](orlith::TForm1& form) {
        // The first paint that shows the chart: the window is on the screen
        // with its content once the rest of it is painted too, which the
        // event loop finishes before it runs a timer.
        QObject::connect(form.Image1, &orlith::ChartImage::painted, [&form] {
            if (!form.Image1->hasbitmap()) return;
            orlith::reportafterpaint();
        });
    });
}
