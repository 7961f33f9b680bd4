// SPDX-License-Identifier: MIT
#include "ui/handover.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cstdlib>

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

QDateTime reportmoment() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool number = false;
    const qint64 seconds = epoch.toLongLong(&number);
    return number ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime::currentDateTime();
}

QString sheetdate() {
    const QDateTime now = reportmoment();
    const int offset = now.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return now.toString("yyyy-MM-dd HH:mm:ss") + QString(" UTC%1%2:%3")
                                                     .arg(offset < 0 ? '-' : '+')
                                                     .arg(minutes / 60, 2, 10, QChar('0'))
                                                     .arg(minutes % 60, 2, 10, QChar('0'));
}

MaterialSource materialsource(const ReportFacts& facts) {
    return {facts.inputs.classname,
            "Orlith concrete " + QCoreApplication::applicationVersion().toStdString(),
            reportmoment().date().toString(Qt::ISODate).toStdString()};
}

namespace {

QByteArray bytesof(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The material of another analysis program, as the command line writes it.
std::string materialtext(ReportFormat format, const ReportFacts& facts, const CdpOptions& cdp,
                         bool force) {
    if (format == ReportFormat::Abaqus)
        return abaqusmaterial(facts.model, materialsource(facts), cdp, force);
    const OpenSeesLanguage language =
        format == ReportFormat::OpenSeesPython ? OpenSeesLanguage::Python : OpenSeesLanguage::Tcl;
    return openseespreamble(language) +
           openseesmaterial(facts.model, facts.inputs.classname, 1, language);
}

// A PDF made again from the same sheet is the same bytes where the moment
// is fixed: the writer's own date and document identifier, which it takes
// from the clock and at random, are put in their place (the same lengths,
// so that every offset of the file stays).
void fixmoment(QByteArray& pdf) {
    if (qEnvironmentVariableIsEmpty("SOURCE_DATE_EPOCH")) return;
    const QDateTime moment = reportmoment();
    const QByteArray date = moment.toString("yyyyMMddHHmmss").toLatin1();
    static const QRegularExpression dates(R"(\(D:\d{14}[-+Z](\d\d'\d\d')?\))");
    QString text = QString::fromLatin1(pdf);
    QRegularExpressionMatchIterator it = dates.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString fixed = "(D:" + QString::fromLatin1(date) + "+00'00')";
        fixed = fixed.left(m.capturedLength()).leftJustified(m.capturedLength(), ' ');
        text.replace(m.capturedStart(), m.capturedLength(), fixed);
    }
    static const QRegularExpression xmpdates(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[-+]\d\d:\d\d))");
    it = xmpdates.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString fixed = (moment.toString(Qt::ISODate).left(19) + "+00:00")
                                  .left(m.capturedLength())
                                  .leftJustified(m.capturedLength(), 'Z');
        text.replace(m.capturedStart(), m.capturedLength(), fixed);
    }
    // The document's identifier: a UUID, in the XMP and as the trailer's ID.
    static const QRegularExpression uuids(
        "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");
    text.replace(uuids, "00000000-0000-0000-0000-000000000000");
    static const QRegularExpression ids("<[0-9a-fA-F]{32}>");
    text.replace(ids, "<00000000000000000000000000000000>");
    pdf = text.toLatin1();
}

}  // namespace

QByteArray reportbytes(ReportFormat format, const ReportFacts& facts, const std::string& separator,
                       const CdpOptions& cdp, bool force) {
    switch (format) {
        case ReportFormat::Csv:
            return bytesof(reportcsv(facts));
        case ReportFormat::Abaqus:
        case ReportFormat::OpenSeesTcl:
        case ReportFormat::OpenSeesPython:
            return bytesof(materialtext(format, facts, cdp, force));
        case ReportFormat::Pdf:
            break;
    }
    raiseparameterfailure(facts);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(sheetlayout());
        writer.setTitle(
            QCoreApplication::translate("orlith::Handover", "Concrete calculation sheet"));
        writer.setCreator(QCoreApplication::applicationName());
        paintsheet(writer, facts, separator, sheetdate());
    }
    buffer.close();
    fixmoment(bytes);
    return bytes;
}

QString savereport(const QString& path, ReportFormat format, const ReportFacts& facts,
                   const std::string& separator, const CdpOptions& cdp, bool force) {
    // Made whole in memory first, then handed to the program's one writer,
    // which keeps an earlier file until the new one is safely on disk.
    QByteArray bytes;
    try {
        bytes = reportbytes(format, facts, separator, cdp, force);
    } catch (const Failure& e) {
        return QString::fromStdString(e.message());  // nothing written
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
