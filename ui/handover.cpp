// SPDX-License-Identifier: MIT
#include "ui/handover.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>

#include "model/abaqus.h"
#include "model/filewriter.h"
#include "model/opensees.h"
#include "model/report.h"
#include "project/systemnames.h"

namespace orlith {

std::unique_ptr<QMimeData> parametersmime(const QStringList& names, const QStringList& texts,
                                          const QStringList& warnings) {
    QString plain, html = "<table>\n";
    for (qsizetype i = 0; i < names.size() && i < texts.size(); ++i) {
        plain += names[i] + '\t' + texts[i] + '\n';
        html += "<tr><td>" + names[i].toHtmlEscaped() + "</td><td>" + texts[i].toHtmlEscaped() +
                "</td></tr>\n";
    }
    html += "</table>\n";
    if (!warnings.isEmpty()) {
        const QString line = QCoreApplication::translate("orlith::Handover", "Warnings: %1")
                                 .arg(warnings.join("; "));
        plain += line + '\n';
        html += "<p>" + line.toHtmlEscaped() + "</p>\n";
    }
    auto mime = std::make_unique<QMimeData>();
    mime->setText(plain);
    mime->setHtml(html);
    return mime;
}

QPageLayout sheetlayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

ReportFormat reportformat(const QString& path) {
    const std::pair<const char*, ReportFormat> endings[] = {{".csv", ReportFormat::Csv},
                                                            {".inp", ReportFormat::Abaqus},
                                                            {".tcl", ReportFormat::OpenSeesTcl},
                                                            {".py", ReportFormat::OpenSeesPython}};
    for (const auto& [ending, format] : endings)
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return format;
    return ReportFormat::Pdf;
}

namespace {

// The material of another analysis program, as the command line writes it.
std::string materialtext(ReportFormat format, const ReportContent& content) {
    const Model& m = *content.model;
    const std::string classname = content.classname.toStdString();
    if (format == ReportFormat::Abaqus) {
        const MaterialSource source{
            classname, "Orlith concrete " + QCoreApplication::applicationVersion().toStdString(),
            QDate::currentDate().toString(Qt::ISODate).toStdString()};
        return abaqusmaterial(m, source, content.cdp, content.force);
    }
    const OpenSeesLanguage language =
        format == ReportFormat::OpenSeesPython ? OpenSeesLanguage::Python : OpenSeesLanguage::Tcl;
    return openseespreamble(language) + openseesmaterial(m, classname, 1, language);
}

}  // namespace

QString savereport(const QString& path, ReportFormat format, const ReportContent& content) {
    // Made whole in memory first, then handed to the program's one writer,
    // which keeps an earlier file until the new one is safely on disk.
    QByteArray bytes;
    if (format == ReportFormat::Csv) {
        const std::string csv = reportcsv(*content.model);
        bytes = QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    } else if (format != ReportFormat::Pdf) {
        try {
            const std::string text = materialtext(format, content);
            bytes = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        } catch (const MaterialError& e) {
            return QString::fromStdString(e.message());  // nothing written
        }
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(sheetlayout());
        writer.setTitle(
            QCoreApplication::translate("orlith::Handover", "Concrete calculation sheet"));
        writer.setCreator(QCoreApplication::applicationName());
        paintsheet(writer, content);
    }
    try {
        writefile(writername(path), std::string_view(bytes.data(), bytes.size()));
    } catch (const WriteError& error) {
        return QCoreApplication::translate("orlith::Handover",
                                           "Cannot save the report to \"%1\": %2")
            .arg(path, reasontext(error.reason()));
    }
    return QString();
}

}  // namespace orlith
