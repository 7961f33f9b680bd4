// SPDX-License-Identifier: MIT
// The text of a PDF's pages as pdftotext (poppler-utils) reads them: what a
// person finds on the sheet.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace orlith {

// The text of each page of a PDF; empty without pdftotext.
inline QStringList pagetexts(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QStringList pages;
    if (pdftotext.isEmpty()) return pages;
    for (int page = 1;; ++page) {
        QProcess run;
        run.start(pdftotext, {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        run.waitForFinished(20000);
        if (run.exitCode() != 0) break;
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        if (text.trimmed().isEmpty()) break;
        pages << text;
    }
    return pages;
}

}  // namespace orlith
