// SPDX-License-Identifier: MIT
// Starts the program as usual and ends it right after the first paint that
// shows the chart, printing the time of that moment and the peak resident
// memory so far (tools/paintreport.h). tools/measure-startup.sh turns these
// into start-up figures.
#include <QApplication>

#include "tools/paintreport.h"
#include "ui/Unit1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    return orlith::runapplication(argc, argv, [](orlith::TForm1& form) {
        // The first paint that shows the chart: the window is on the screen
        // with its content.
        QObject::connect(form.Image1, &orlith::ChartImage::painted, [&form] {
            if (form.Image1->bitmap().isNull()) return;
            orlith::reportpaint();
            QApplication::exit(0);
        });
    });
}
