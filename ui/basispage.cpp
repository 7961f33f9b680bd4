// SPDX-License-Identifier: MIT
#include "ui/basispage.h"

#include "model/common/numbertext.h"
#include "ui/placement.h"

namespace orlith {

BasisPage::BasisPage(QWidget* parent, const BasisChoice& basis, const std::string& separator)
    : QWidget(parent) {
    setObjectName("BasisPage");
    auto* caption = place(new QLabel(tr("strength basis"), this), "", 8, 10, 190, 16);
    BasisList = place(new QComboBox(this), "BasisList", 200, 8, 300, 22);
    BasisList->addItem(tr("characteristic: fck, ftk (GB 50010-2010 Table 4.1.3)"));
    BasisList->addItem(tr("design: fc, ft (GB 50010-2010 Table 4.1.4)"));
    BasisList->addItem(tr("mean: fcm, ftm = fk / (1 − 1.645 δ)"));
    caption->setBuddy(BasisList);
    auto* covcaption =
        place(new QLabel(tr("δ, coefficient of variation"), this), "", 8, 39, 190, 16);
    CovEdit = place(new QLineEdit(this), "CovEdit", 200, 37, 66, 21);
    covcaption->setBuddy(CovEdit);
    place(new QLabel(tr("of the mean strengths of a class"), this), "", 272, 39, 300, 16);
    FcLabel = place(new QLabel(this), "FcLabel", 8, 72, 500, 18);
    FtLabel = place(new QLabel(this), "FtLabel", 8, 94, 500, 18);
    EcLabel = place(new QLabel(this), "EcLabel", 8, 116, 620, 18);
    for (QLabel* shown : {FcLabel, FtLabel, EcLabel})
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* note = place(
        new QLabel(tr("GB 50010-2010 C.2.1 leaves the representative strengths fc,r and ft,r to "
                      "the purpose of the analysis. A class fills \"comprs strength\" and "
                      "\"tensile strength\" with its values of the basis chosen; typed strengths "
                      "are taken as of that basis. The sheet, the CSV and the material files "
                      "name them so."),
                   this),
        "BasisNote", 8, 150, 620, 60);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setchoice(basis, separator);
    connect(BasisList, &QComboBox::activated, this, [this] {
        if (onchange) onchange();
    });
    connect(CovEdit, &QLineEdit::editingFinished, this, [this] {
        if (CovEdit->isModified() && onchange) {
            CovEdit->setModified(false);
            onchange();
        }
    });
}

BasisChoice BasisPage::choice(const std::string& separator) const {
    BasisChoice basis;
    basis.basis =
        kStrengthBases[static_cast<std::size_t>(std::max(0, BasisList->currentIndex()))].basis;
    const std::string text = CovEdit->text().trimmed().toStdString();
    if (!text.empty()) basis.cov = storedouble(parsenumber(text, separator));
    return basis;
}

void BasisPage::setchoice(const BasisChoice& basis, const std::string& separator) {
    for (std::size_t i = 0; i < kStrengthBases.size(); ++i)
        if (kStrengthBases[i].basis == basis.basis) BasisList->setCurrentIndex(static_cast<int>(i));
    CovEdit->setText(basis.cov > 0
                         ? QString::fromStdString(withseparator(shortesttext(basis.cov), separator))
                         : QString());
    CovEdit->setModified(false);
}

void BasisPage::showinputs(const Inputs& inputs, const std::string& separator) {
    FcLabel->setText(QString::fromStdString(fcstatement(inputs.basis, inputs.fc, separator)));
    FtLabel->setText(QString::fromStdString(ftstatement(inputs.basis, inputs.ft, separator)));
    EcLabel->setText(
        tr("%1; Ec = %2 N/mm² (Table 4.1.5, whatever the basis)")
            .arg(QString::fromStdString(
                     basisstatement(inputs.basis, !inputs.classname.empty(), separator)),
                 QString::fromStdString(withseparator(shortesttext(inputs.ec), separator))));
}

}  // namespace orlith
