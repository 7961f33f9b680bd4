// SPDX-License-Identifier: MIT
// The library of the program's printing: Qt's print dialog and printer,
// loaded by the window on the first Print (printsheet.h says why).
#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

#include "ui/printsheet.h"

extern "C" Q_DECL_EXPORT bool orlith_printsheet(QWidget* parent, const QPageLayout& layout,
                                                const QString& document,
                                                const orlith::SheetPainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    printer.setDocName(document);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    paint(printer);
    return true;
}

// The exported function has the type the window looks it up as.
static_assert(std::is_same_v<decltype(&orlith_printsheet), orlith::PrintSheet>);
