#include "ui/application.h"

#include <QApplication>
#include <QIcon>

#include "ui/Unit1.h"

namespace orlith {

int runapplication(int argc, char** argv, const std::function<void(TForm1&)>& created) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setWindowIcon(QIcon(":/pictures/orlith-concrete.png"));
    TForm1 form;
    if (created) created(form);
    form.show();  // the show handler computes and draws the first chart
    return QApplication::exec();
}

}  // namespace orlith
