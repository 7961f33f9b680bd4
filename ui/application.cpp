// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "ui/Unit1.h"
#include "ui/pngimage.h"

namespace orlith {

namespace {

// The window icon, at the sizes a window manager draws a window's own icon
// in (title bars, task bars, window lists). The larger ones, for launchers
// and application grids, come from the icon theme by the desktop file's name
// (setDesktopFileName); as part of the window's icon each would be kept
// decoded and copied to the X server as well (256 px: 256 kB each time).
QIcon applicationicon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(
            readpng(QStringLiteral(":/icons/" ORLITH_APP_ID "-%1.png").arg(size))));
    return icon;
}

}  // namespace

int runapplication(int argc, char** argv, const std::function<void(TForm1&)>& created) {
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(ORLITH_VERSION);
    QApplication::setDesktopFileName(ORLITH_APP_ID);
    // The interface in the user's language where there is a translation
    // (English is the source and the default), and then Qt's own texts too.
    QTranslator ours, qts;
    if (ours.load(QLocale(), "orlith", "_", ":/i18n")) {
        QApplication::installTranslator(&ours);
        if (qts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qts);
    }
    // The application's name is the title of every error box.
    QApplication::setApplicationName(
        QCoreApplication::translate("orlith::TForm1", kApplicationTitle));
    TForm1 form;
    // The icon, decoded at every size, is not needed for the window's first
    // paint: it is set right after it.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(form.Image1, &ChartImage::painted, &form, [once] {
        QObject::disconnect(*once);
        QTimer::singleShot(0, [] { QApplication::setWindowIcon(applicationicon()); });
    });
    if (created) created(form);
    form.show();  // the show handler computes and draws the first chart
    return QApplication::exec();
}

}  // namespace orlith
