// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <thread>

#include "ui/Unit1.h"

namespace orlith {

namespace {

// The window icon, at every size it is drawn in.
QIcon applicationicon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/" ORLITH_APP_ID "-%1.png").arg(size),
                     QSize(size, size));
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
    // Qt loads its image plugins the first time anything reads an image
    // through it, as the Fusion style does for its group box frame in the
    // first paint. Loading them on a second core while the window is built
    // takes that off the way to the first paint.
    std::thread plugins([] {
        QByteArray probe(16, '\0');
        QBuffer device(&probe);
        QImageReader(&device).canRead();  // asks every plugin
    });
    TForm1 form;
    plugins.join();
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
