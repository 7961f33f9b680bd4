// SPDX-License-Identifier: MIT
// The dialog in which a section's detailing is typed: its shape, its
// dimensions, hoops and bars, and, as they are typed, what they give the
// confined curve (the core, the clear distances, the ratios and ke) or why
// they give nothing. OK takes the section; "Type ρs and ke" gives it up.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <string>

#include "model/concrete/inputs.h"

namespace orlith {

class SectionDialog : public QDialog {
    Q_OBJECT
  public:
    // The texts shown start as the section's, or those of a 600 x 600
    // column when there is none; numbers with the separator given.
    SectionDialog(QWidget* parent, const std::optional<SectionTexts>& section,
                  const std::string& separator);

    // What the fields hold now.
    SectionTexts texts() const;

    // The result code of "Type ρs and ke".
    static constexpr int kTypeRatios = 2;

    QComboBox* ShapeList;
    QLineEdit *BEdit, *HEdit, *DEdit, *CoverEdit, *HoopDiaEdit, *SpacingEdit, *LegsXEdit,
        *LegsYEdit, *BarsPerFaceEdit, *BarsEdit, *BarDiaEdit;
    QCheckBox* SpiralBox;
    QLabel* Derived;  // what the fields give, or the refusal
    QDialogButtonBox* Buttons;

  private:
    void update();
    QFormLayout* form_;
    std::string separator_;
};

}  // namespace orlith
