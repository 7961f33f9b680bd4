// SPDX-License-Identifier: MIT
// Handing the results over from the window: the parameters to the clipboard,
// and the report through a file dialog.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "model/outputtable.h"
#include "model/presets.h"
#include "model/warnings.h"
#include "ui/Unit1.h"

namespace orlith {

bool TForm1::currentparameters(QStringList& names, QStringList& texts) {
    const auto complete = [this] {
        for (int field = kFirstOutputField; field < kFirstOutputField + kOutputCount; ++field)
            if (outputfield(field)->text().isEmpty()) return false;
        return outputsfor_ && identical(*outputsfor_, backbones(model_));
    };
    if (!complete()) {
        Button4Click();
        if (!complete()) return false;
    }
    names.clear();
    texts.clear();
    // In the order in which "output data" writes them.
    for (const OutputParameter& p : outputtable) {
        names << QString::fromStdString(outputname(p));
        texts << outputfield(p.field)->text();
    }
    return true;
}

void TForm1::copyparameters() {
    QStringList names, texts;
    if (!currentparameters(names, texts)) return;
    QStringList notes;
    for (const Warning& w : warnings(model_)) notes << QString::fromStdString(w.text);
    QApplication::clipboard()->setMimeData(parametersmime(names, texts, notes).release());
}

bool TForm1::askheader() {
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Calculation sheet"));
    auto* form = new QFormLayout(&dialog);
    const std::pair<QString, QString*> fields[] = {{tr("Project"), &reportheader.project},
                                                   {tr("Member or element"), &reportheader.member},
                                                   {tr("Engineer"), &reportheader.engineer},
                                                   {tr("Checker"), &reportheader.checker},
                                                   {tr("Remarks"), &reportheader.remarks}};
    std::vector<QLineEdit*> edits;
    for (const auto& [caption, value] : fields) {
        auto* edit = new QLineEdit(*value, &dialog);
        edit->setMinimumWidth(320);
        form->addRow(caption, edit);
        edits.push_back(edit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    for (std::size_t i = 0; i < edits.size(); ++i) *fields[i].second = edits[i]->text();
    return true;
}

void TForm1::savereport() {
    if (!askheader()) return;
    QString filter;
    const QString pdf = tr("PDF calculation sheet (*.pdf)"), csv = tr("CSV data (*.csv)");
    QString path = QFileDialog::getSaveFileName(this, tr("Save report"),
                                                QDir::current().filePath(tr("concrete-report.pdf")),
                                                pdf + ";;" + csv, &filter);
    if (path.isEmpty()) return;
    const QString extension = filter == csv ? ".csv" : ".pdf";
    if (!path.endsWith(".pdf", Qt::CaseInsensitive) && !path.endsWith(".csv", Qt::CaseInsensitive))
        path += extension;
    savereportto(path);
}

void TForm1::printreport() {
    ReportContent content;
    if (!reportcontent(content)) return;
    if (!askheader()) return;
    content.header = reportheader;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetlayout());
    printer.setDocName(tr("Concrete calculation sheet"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    paintsheet(printer, content);
}

bool TForm1::reportcontent(ReportContent& content) {
    if (!currentparameters(content.names, content.texts)) return false;
    content.model = &model_;
    content.separator = separator_;
    content.modulus = Edit3->text();
    // The code of the curves computed last, named as the list names it.
    content.code = ComboBox5->itemText(model_.designcode == DesignCode::GB2010 ? 1 : 0);
    // The class, when the strength fields hold its texts.
    if (const auto preset = presetat(ComboBox1->currentIndex())) {
        if (Edit1->text() == fixedtext(preset->fc) && Edit2->text() == fixedtext(preset->ft))
            content.classname = ComboBox1->currentText();
    }
    content.header = reportheader;
    return true;
}

void TForm1::savereportto(const QString& path) {
    ReportContent content;
    if (!reportcontent(content)) return;
    const QString failure = orlith::savereport(path, reportformat(path), content);
    if (!failure.isEmpty()) {
        report(errortext(failure));
        return;
    }
    shownote(path);
}

void TForm1::shownote(const QString& path) {
    // Where it went, for a while, without a box to dismiss.
    SavedNote->setText(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
    SavedNote->setToolTip(SavedNote->text());
    SavedNote->show();
    QTimer::singleShot(8000, SavedNote, [note = SavedNote] { note->hide(); });
}

}  // namespace orlith
