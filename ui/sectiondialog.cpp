// SPDX-License-Identifier: MIT
#include "ui/sectiondialog.h"

#include <QPushButton>

#include "model/common/faults.h"
#include "model/common/numbertext.h"
#include "model/concrete/detailing.h"

namespace orlith {

namespace {

// The 600 x 600 column a new section starts from.
SectionTexts column() {
    return {"rect", "600", "600", "500", "40", "10", "100", "4", "4", "4", "12", "25", false};
}

QString shown(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

SectionDialog::SectionDialog(QWidget* parent, const std::optional<SectionTexts>& section,
                             const std::string& separator)
    : QDialog(parent), separator_(separator) {
    setObjectName("SectionDialog");
    setWindowTitle(tr("Section detailing"));
    SectionTexts t = section.value_or(column());
    if (!section) {  // the column's texts are the program's own, with "."
        for (std::string* text : {&t.b, &t.h, &t.d, &t.cover, &t.hoopdia, &t.spacing, &t.bardia})
            *text = withseparator(*text, separator);
    }
    form_ = new QFormLayout(this);
    ShapeList = new QComboBox(this);
    ShapeList->setObjectName("ShapeList");
    ShapeList->addItem(tr("rectangular"), QString("rect"));
    ShapeList->addItem(tr("circular"), QString("circular"));
    ShapeList->setCurrentIndex(t.shape == sectionkey(SectionShape::Circular) ? 1 : 0);
    form_->addRow(tr("Shape"), ShapeList);
    const auto field = [&](const char* name, const QString& caption, const std::string& text) {
        auto* edit = new QLineEdit(shown(text), this);
        edit->setObjectName(name);
        edit->setMinimumWidth(120);
        form_->addRow(caption, edit);
        connect(edit, &QLineEdit::textChanged, this, &SectionDialog::update);
        return edit;
    };
    BEdit = field("BEdit", tr("b, width along x (mm)"), t.b);
    HEdit = field("HEdit", tr("h, depth along y (mm)"), t.h);
    DEdit = field("DEdit", tr("D, diameter (mm)"), t.d);
    CoverEdit = field("CoverEdit", tr("cover to the hoop's outside (mm)"), t.cover);
    HoopDiaEdit = field("HoopDiaEdit", tr("dh, hoop diameter (mm)"), t.hoopdia);
    SpacingEdit = field("SpacingEdit", tr("s, hoop spacing (mm)"), t.spacing);
    LegsXEdit = field("LegsXEdit", tr("hoop legs parallel to x"), t.legsx);
    LegsYEdit = field("LegsYEdit", tr("hoop legs parallel to y"), t.legsy);
    BarsPerFaceEdit =
        field("BarsPerFaceEdit", tr("bars on each face (corners included)"), t.barsperface);
    BarsEdit = field("BarsEdit", tr("bars in all"), t.bars);
    BarDiaEdit = field("BarDiaEdit", tr("db, bar diameter (mm)"), t.bardia);
    SpiralBox = new QCheckBox(tr("a spiral"), this);
    SpiralBox->setObjectName("SpiralBox");
    SpiralBox->setChecked(t.spiral);
    form_->addRow(QString(), SpiralBox);
    Derived = new QLabel(this);
    Derived->setObjectName("Derived");
    Derived->setWordWrap(true);
    Derived->setMinimumWidth(360);
    Derived->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    form_->addRow(Derived);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* typed = Buttons->addButton(tr("Type ρs and ke"), QDialogButtonBox::ResetRole);
    typed->setObjectName("TypeRatios");
    typed->setEnabled(section.has_value());
    form_->addRow(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(typed, &QPushButton::clicked, this, [this] { done(kTypeRatios); });
    connect(ShapeList, &QComboBox::currentIndexChanged, this, &SectionDialog::update);
    connect(SpiralBox, &QCheckBox::toggled, this, &SectionDialog::update);
    update();
}

SectionTexts SectionDialog::texts() const {
    SectionTexts t;
    t.shape = ShapeList->currentData().toString().toStdString();
    const bool circle = t.shape == sectionkey(SectionShape::Circular);
    const auto text = [](const QLineEdit* edit, bool read) {
        return read ? edit->text().toStdString() : std::string();
    };
    t.b = text(BEdit, !circle);
    t.h = text(HEdit, !circle);
    t.d = text(DEdit, circle);
    t.cover = text(CoverEdit, true);
    t.hoopdia = text(HoopDiaEdit, true);
    t.spacing = text(SpacingEdit, true);
    t.legsx = text(LegsXEdit, !circle);
    t.legsy = text(LegsYEdit, !circle);
    t.barsperface = text(BarsPerFaceEdit, !circle);
    t.bars = text(BarsEdit, circle);
    t.bardia = text(BarDiaEdit, true);
    t.spiral = circle && SpiralBox->isChecked();
    return t;
}

void SectionDialog::update() {
    const bool circle = ShapeList->currentIndex() == 1;
    for (QWidget* rect :
         std::initializer_list<QWidget*>{BEdit, HEdit, LegsXEdit, LegsYEdit, BarsPerFaceEdit})
        form_->setRowVisible(rect, !circle);
    for (QWidget* round : std::initializer_list<QWidget*>{DEdit, BarsEdit, SpiralBox})
        form_->setRowVisible(round, circle);
    const auto number = [&](const char* pattern, double value) {
        return shown(formatnumbers(pattern, {value}, separator_));
    };
    QString text;
    bool sound = true;
    try {
        const SectionConfinement d =
            sectionconfinement(readsection(texts(), separator_), separator_);
        text = circle ? tr("ds %1 mm, s' %2 mm; ρs %3, ρcc %4; ke %5")
                            .arg(number("%0.1f", d.bc), number("%0.1f", d.sclear),
                                 number("%0.4e", d.rhos), number("%0.4e", d.rhocc),
                                 number("%0.4f", d.ke))
                      : tr("bc %1 mm, dc %2 mm, s' %3 mm; wi %4 mm along b, %5 mm along h; ρx "
                           "%6, ρy %7, ρcc %8; ke %9")
                            .arg(number("%0.1f", d.bc), number("%0.1f", d.dc),
                                 number("%0.1f", d.sclear), number("%0.1f", d.w.front()),
                                 number("%0.1f", d.w.back()), number("%0.4e", d.rhox),
                                 number("%0.4e", d.rhoy), number("%0.4e", d.rhocc))
                            .arg(number("%0.4f", d.ke));
    } catch (const Failure& e) {
        text = QString::fromStdString(e.message());
        sound = false;
    }
    Derived->setText(text);
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(sound);
}

}  // namespace orlith

// The meta-object code of this source's class, compiled with it.
#include "moc_sectiondialog.cpp"
