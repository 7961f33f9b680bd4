// SPDX-License-Identifier: MIT
// Printing the calculation sheet. Qt's print support lives in a library of
// the program's own (printmodule.cpp), loaded on the first Print: a start-up
// then neither maps nor relocates Qt's print support, a third of a megabyte
// of it resident, for a button most sessions never press.
#pragma once

#include <QString>
#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace orlith {

// Paints the sheet on the printer's pages.
using SheetPainter = std::function<void(QPagedPaintDevice&)>;

// Asks for a printer with the print dialog, over `parent`, and prints the
// sheet `paint` paints with `layout`, named `document` in the printer's
// queue. False when the user cancels.
using PrintSheet = bool (*)(QWidget* parent, const QPageLayout& layout, const QString& document,
                            const SheetPainter& paint);

// The name under which the library exports its PrintSheet.
inline constexpr char kPrintSheetSymbol[] = "orlith_printsheet";

// The program's argument that makes it load the print module at a path,
// resolve its function and end (0 when both went well): a module cut short
// or damaged ends that process, and the window, which asked, says so.
inline constexpr char kCheckPrintModule[] = "--check-print-module";
int checkprintmodule(const QString& path);

// Why the print module at `path` cannot be loaded safely, before the window
// loads it: not a regular file (a named pipe would be waited on), or loading
// it ends the program that tries it in a process of its own (cut short by an
// interrupted copy, bits flipped), or it has no print function; empty when it
// can be.
QString printmoduleproblem(const QString& path);

// The library's PrintSheet, loaded on the first call and kept for the
// program's life; nullptr, with `why` the system's reason, when it cannot
// be loaded.
PrintSheet printsheetfunction(QString& why);

}  // namespace orlith
