// SPDX-License-Identifier: MIT
// Handing the results over from the window: the parameters to the clipboard,
// and the report through a file dialog.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "model/designcodes.h"
#include "model/outputs.h"
#include "model/outputtable.h"
#include "model/warnings.h"
#include "ui/Unit1.h"

namespace orlith {

bool TForm1::currentparameters(QStringList& names, QStringList& texts) {
    const auto complete = [this] {
        for (int field = kFirstOutputField; field < kFirstOutputField + kOutputCount; ++field)
            if (outputfield(field)->text().isEmpty()) return false;
        return session_.outputscurrent();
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
    // The energy factors after the fifteen, when the inputs give them.
    std::string reason;
    if (const auto factors = session_.energyfactors(reason)) {
        for (std::size_t k = 1; k < factors->size(); ++k) {
            names << QString::fromStdString(energyfactorname(k));
            texts << QString::fromStdString(outputtext((*factors)[k].factor, separator()));
        }
    }
    QStringList notes;
    for (const Warning& w : warnings(model())) notes << QString::fromStdString(w.text);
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
    // The header first, whatever the file: the sheet and its data carry it.
    if (!askheader()) return;
    QString filter;
    const QString pdf = tr("PDF calculation sheet (*.pdf)"), csv = tr("CSV data (*.csv)"),
                  inp = tr("Abaqus material (*.inp)"), tcl = tr("OpenSees material (*.tcl)"),
                  py = tr("OpenSeesPy material (*.py)");
    const std::pair<QString, const char*> extensions[] = {
        {pdf, ".pdf"}, {csv, ".csv"}, {inp, ".inp"}, {tcl, ".tcl"}, {py, ".py"}};
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save report"), QDir::current().filePath(tr("concrete-report.pdf")),
        QStringList{pdf, csv, inp, tcl, py}.join(";;"), &filter);
    if (path.isEmpty()) return;
    bool known = false;
    for (const auto& [caption, extension] : extensions)
        known = known || path.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
    if (!known)
        for (const auto& [caption, extension] : extensions)
            if (filter == caption) path += QLatin1String(extension);
    // An Abaqus material asks for its own options.
    if (reportformat(path) == ReportFormat::Abaqus && !askcdpoptions()) return;
    savereportto(path);
}

bool TForm1::askcdpoptions() {
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Abaqus concrete damaged plasticity"));
    auto* form = new QFormLayout(&dialog);
    struct Field {
        QString caption;
        double* value;
        double low, high;
        int decimals;
    };
    const Field fields[] = {{tr("Poisson's ratio"), &cdpoptions.poisson, 0, 0.4999, 4},
                            {tr("Dilation angle (degrees)"), &cdpoptions.dilation, 0.01, 89.99, 2},
                            {tr("Eccentricity"), &cdpoptions.eccentricity, 0, 10, 4},
                            {tr("fb0/fc0"), &cdpoptions.fb0fc0, 1.0001, 10, 4},
                            {tr("K"), &cdpoptions.k, 0.5001, 1, 4},
                            {tr("Viscosity"), &cdpoptions.viscosity, 0, 1, 6}};
    std::vector<QDoubleSpinBox*> boxes;
    for (const Field& f : fields) {
        auto* box = new QDoubleSpinBox(&dialog);
        box->setRange(f.low, f.high);
        box->setDecimals(f.decimals);
        box->setValue(*f.value);
        form->addRow(f.caption, box);
        boxes.push_back(box);
    }
    auto* damage = new QComboBox(&dialog);
    damage->addItems({tr("Energy equivalence, d = 1 - sqrt(sigma / (Ec eps))"),
                      tr("The code's damage variables (GB 50010-2010 C.2.3, C.2.4)")});
    damage->setCurrentIndex(cdpoptions.damage == DamageMethod::Code ? 1 : 0);
    form->addRow(tr("Damage"), damage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    for (std::size_t i = 0; i < boxes.size(); ++i) *fields[i].value = boxes[i]->value();
    cdpoptions.damage = damage->currentIndex() == 1 ? DamageMethod::Code : DamageMethod::Energy;
    return true;
}

bool TForm1::confirmbreaks(const QString& rows) {
    if (confirmforce) return confirmforce(rows);
    QMessageBox box(QMessageBox::Warning, QString(kApplicationTitle),
                    tr("Abaqus refuses plastic strains that are negative or fall, and these rows "
                       "have them:"),
                    QMessageBox::Cancel, this);
    box.setInformativeText(rows);
    box.setTextFormat(Qt::PlainText);
    QPushButton* anyway = box.addButton(tr("Write anyway"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == anyway;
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
    materialcontent(content);
    return true;
}

void TForm1::materialcontent(ReportContent& content) const {
    content.model = &model();
    content.separator = separator();
    content.modulus = Edit3->text();
    // The code of the curves computed last, named as the list names it.
    content.code =
        QString::fromUtf8(designcodeinfo(model().designcode).title.data(),
                          static_cast<qsizetype>(designcodeinfo(model().designcode).title.size()));
    content.classname = QString::fromStdString(inputtexts().classname);
    content.header = reportheader;
    content.cdp = cdpoptions;
}

void TForm1::savereportto(const QString& path) {
    ReportContent content;
    const ReportFormat format = reportformat(path);
    // A material is made from the curves alone; the sheet and its data need
    // the parameters too.
    if (format == ReportFormat::Pdf || format == ReportFormat::Csv) {
        if (!reportcontent(content)) return;
    } else {
        materialcontent(content);
    }
    if (format == ReportFormat::Abaqus) {
        // The check Abaqus makes, made first: the rows that break it named,
        // and the file written only if the user says so.
        std::vector<PlasticStrainBreak> breaks;
        try {
            breaks = plasticstrainbreaks(cdptables(model(), cdpoptions.damage), model().ec);
        } catch (const Failure& e) {
            report(errortext(QString::fromStdString(e.message())));
            return;
        }
        if (!breaks.empty()) {
            if (!confirmbreaks(QString::fromStdString(describebreaks(breaks)))) return;
            content.force = true;
        }
    }
    const QString failure = orlith::savereport(path, format, content);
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
