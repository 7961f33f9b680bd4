// SPDX-License-Identifier: MIT
#include "ui/handover.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "chart/drawing.h"
#include "model/filewriter.h"
#include "model/numbertext.h"
#include "model/report.h"
#include "model/warnings.h"
#include "ui/imagecanvas.h"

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

ReportFormat reportformat(const QString& path) {
    return path.endsWith(".csv", Qt::CaseInsensitive) ? ReportFormat::Csv : ReportFormat::Pdf;
}

namespace {

// The calculation sheet on one A4 page, in the painter's device pixels.
void drawsheet(QPainter& painter, QRectF page, double dotspermm, const ReportContent& c) {
    const Model& m = *c.model;
    const auto mm = [&](double v) { return v * dotspermm; };
    const auto number = [&](double v) {
        return QString::fromStdString(withseparator(shortesttext(v), c.separator));
    };
    const auto precise = [&](double v) {
        return QString::fromStdString(formatnumbers("%0.7e", {v}, c.separator));
    };
    double y = page.top();
    const auto write = [&](const QString& text, double x, double size, bool bold = false) {
        QFont font("Liberation Sans");
        font.setPointSizeF(size);
        font.setBold(bold);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(page.left() + mm(x), y), text);
    };
    y += mm(6);
    write(QCoreApplication::translate("orlith::Handover",
                                      "Concrete: uniaxial stress-strain curves and backbone"),
          0, 14, true);
    y += mm(6);
    write(QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat), 0, 9);
    const std::vector<Warning> list = warnings(m);
    if (!list.empty()) {
        // Framed at the top, where no checker can miss it.
        y += mm(4);
        const double top = y;
        y += mm(5);  // the heading's baseline, inside the frame
        write(QCoreApplication::translate("orlith::Handover", "Warnings"), 2, 10, true);
        for (const Warning& w : list) {
            y += mm(4.5);
            write(QString::fromStdString(w.text), 2, 8.5);
        }
        y += mm(2.5);
        painter.setPen(QPen(Qt::black, mm(0.4)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(page.left(), top, page.width(), y - top));
    }
    y += mm(9);
    write(QCoreApplication::translate("orlith::Handover", "Inputs"), 0, 11, true);
    const QString inputs[] = {
        QCoreApplication::translate("orlith::Handover", "Strength class: %1")
            .arg(c.classname.isEmpty()
                     ? QCoreApplication::translate("orlith::Handover", "none (typed strengths)")
                     : c.classname),
        QCoreApplication::translate("orlith::Handover", "Compressive strength fc: %1 N/mm²")
            .arg(number(m.compeak)),
        QCoreApplication::translate("orlith::Handover", "Tensile strength ft: %1 N/mm²")
            .arg(number(m.ft)),
        QCoreApplication::translate("orlith::Handover", "Elastic modulus field: %1").arg(c.modulus),
        QCoreApplication::translate("orlith::Handover", "Design code: %1").arg(c.code)};
    for (const QString& line : inputs) {
        y += mm(5);
        write(line, 2, 9);
    }
    if (m.confined.active) {
        // What the compression curve was confined by, what it gave, and
        // where the formulas come from.
        const ConfinedCurve& v = m.confined;
        const QString lines[] = {
            QCoreApplication::translate("orlith::Handover",
                                        "Compression curve confined by hoops: Mander, Priestley "
                                        "and Park (1988), εcu after Priestley, Seible and Calvi "
                                        "(1996)"),
            QCoreApplication::translate(
                "orlith::Handover",
                "ρs %1, fyh %2 N/mm², ke %3, εsu %4; f'co %5 N/mm², εco %6, Ec %7 N/mm²")
                .arg(number(m.confinement.rhos), number(m.confinement.fyh),
                     number(m.confinement.ke), number(m.confinement.epssu), number(v.fco),
                     number(v.epsco), number(v.ec)),
            QCoreApplication::translate("orlith::Handover",
                                        "f'l %1 N/mm², f'cc %2 N/mm², εcc %3, εcu %4, r %5")
                .arg(number(v.fl), number(v.fcc), number(v.epscc), number(v.epscu), number(v.r))};
        for (const QString& line : lines) {
            y += mm(5);
            write(line, 2, 9);
        }
    }

    // Both charts, drawn as the window draws them, at the page's resolution.
    y += mm(6);
    const double chartwidth = (page.width() - mm(10)) / 2;
    const double chartheight = chartwidth * 231 / 407;
    const QString titles[] = {QCoreApplication::translate("orlith::Handover", "Compression"),
                              QCoreApplication::translate("orlith::Handover", "Tension")};
    for (int i = 0; i < 2; ++i) {
        const Side side = i == 0 ? Side::Compression : Side::Tension;
        const double left = page.left() + i * (chartwidth + mm(10));
        QFont font("Liberation Sans");
        font.setPointSizeF(10);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QPointF(left, y + mm(4)), titles[i]);
        QString fault;
        painter.save();
        painter.translate(left, y + mm(6));
        painter.scale(chartwidth / 407, chartheight / 231);
        try {
            PainterCanvas canvas(painter);
            ChartScales scales;  // of its own: the window's stay as they are
            drawchart(canvas, {407, 231}, sidedata(m, side), scales, c.separator);
        } catch (const Failure& failure) {
            fault = QString::fromStdString(failure.message());
        }
        painter.restore();
        if (!fault.isEmpty())
            painter.drawText(
                QPointF(left, y + mm(12)),
                QCoreApplication::translate("orlith::Handover", "This chart cannot be drawn: %1")
                    .arg(fault));
    }
    y += mm(6) + chartheight + mm(8);

    // The backbone and the parameters, side by side.
    const double top = y;
    write(QCoreApplication::translate("orlith::Handover", "Backbone"), 0, 11, true);
    y += mm(5);
    write(QCoreApplication::translate("orlith::Handover", "Point"), 2, 9, true);
    write(QCoreApplication::translate("orlith::Handover", "Strain"), 30, 9, true);
    write(QCoreApplication::translate("orlith::Handover", "Stress (N/mm²)"), 58, 9, true);
    const char* names[] = {"Y", "U", "L", "R", "X"};
    for (int n = 1; n <= 10; ++n) {
        const StrainStress& p = n <= 5 ? m.compoint[n - 1] : m.tenpoint[n - 6];
        y += mm(4.5);
        write((n <= 5 ? QCoreApplication::translate("orlith::Handover", "Compression")
                      : QCoreApplication::translate("orlith::Handover", "Tension")) +
                  " " + names[(n - 1) % 5],
              2, 9);
        write(precise(p.strain), 30, 9);
        write(precise(p.stress), 58, 9);
    }
    const double bottom = y;
    y = top;
    const double right = 95;
    write(QCoreApplication::translate("orlith::Handover", "Material parameters"), right, 11, true);
    for (qsizetype i = 0; i < c.names.size(); ++i) {
        y += mm(4.5);
        write(c.names[i], right + 2, 9);
        write(i < c.texts.size() ? c.texts[i] : QString(), right + 58, 9);
    }
    y = std::max(y, bottom) + mm(12);
    write(QCoreApplication::translate("orlith::Handover", "Made with Orlith concrete %1")
              .arg(QCoreApplication::applicationVersion()),
          0, 8);
}

}  // namespace

QString savereport(const QString& path, ReportFormat format, const ReportContent& content) {
    // Made whole in memory first, then handed to the program's one writer,
    // which keeps an earlier file until the new one is safely on disk.
    QByteArray bytes;
    if (format == ReportFormat::Csv) {
        const std::string csv = reportcsv(*content.model);
        bytes = QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(
            QCoreApplication::translate("orlith::Handover", "Concrete calculation sheet"));
        writer.setCreator(QCoreApplication::applicationName());
        QPainter painter(&writer);
        drawsheet(painter, writer.pageLayout().paintRectPixels(300), 300 / 25.4, content);
        painter.end();
    }
    try {
        writefile(QFile::encodeName(path).toStdString(),
                  std::string_view(bytes.data(), bytes.size()));
    } catch (const WriteError& error) {
        return QCoreApplication::translate("orlith::Handover",
                                           "Cannot save the report to \"%1\": %2")
            .arg(path, QString::fromLocal8Bit(error.reason()));
    }
    return QString();
}

}  // namespace orlith
