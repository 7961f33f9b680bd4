#include <QApplication>
#include <QIcon>

#include "ui/Unit1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(orlith::kApplicationTitle);
    QApplication::setWindowIcon(QIcon(":/pictures/orlith-concrete.png"));
    orlith::TForm1 form;
    form.show();
    return QApplication::exec();
}
