// SPDX-License-Identifier: MIT
#include "ui/printsheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace orlith {

PrintSheet printsheetfunction(QString& why) {
    static PrintSheet loaded = nullptr;
    if (loaded) return loaded;
    // Beside the program (a build folder, the Windows folder), else in the
    // program's own folder of libraries (an installed system).
    const QString folder = QCoreApplication::applicationDirPath();
    QStringList reasons;
    for (const QString& path :
         {folder + QStringLiteral("/" ORLITH_PRINT_LIBRARY),
          folder + QStringLiteral("/" ORLITH_PRINT_INSTALLED "/" ORLITH_PRINT_LIBRARY)}) {
        if (!QFileInfo::exists(path)) continue;
        // A QLibrary leaves its library loaded when it goes: the function
        // stays valid.
        QLibrary library(path);
        loaded = reinterpret_cast<PrintSheet>(library.resolve(kPrintSheetSymbol));
        if (loaded) return loaded;
        reasons << library.errorString();
    }
    why = reasons.isEmpty() ? QCoreApplication::translate("orlith::TForm1",
                                                          "%1 is not installed with the program.")
                                  .arg(QStringLiteral(ORLITH_PRINT_LIBRARY))
                            : reasons.join(QLatin1Char('\n'));
    return nullptr;
}

}  // namespace orlith
