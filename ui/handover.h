// SPDX-License-Identifier: MIT
// Handing the results over: the fifteen parameters to the clipboard, and the
// calculation to a report file (a PDF calculation sheet or CSV data).
#pragma once

#include <QMimeData>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "model/model.h"
#include "ui/reportsheet.h"

namespace orlith {

// The parameters as text/plain ("name<TAB>text" lines) and as text/html (a
// two-column table), for editors, spreadsheets and word processors. Warnings
// follow as a last line of the text and a note under the table.
std::unique_ptr<QMimeData> parametersmime(const QStringList& names, const QStringList& texts,
                                          const QStringList& warnings = {});

// A4 upright with margins of 15 mm, for the PDF and the printer alike.
QPageLayout sheetlayout();

enum class ReportFormat { Pdf, Csv, Abaqus, OpenSeesTcl, OpenSeesPython };

// The format a file name asks for: CSV for ".csv", an Abaqus material for
// ".inp", OpenSees for ".tcl" and OpenSeesPy for ".py", PDF otherwise.
ReportFormat reportformat(const QString& path);

// Writes the report to `path` atomically (the file appears whole or not at
// all). Empty on success, else the error for the box, with the path and the
// system's reason.
QString savereport(const QString& path, ReportFormat format, const ReportContent& content);

}  // namespace orlith
