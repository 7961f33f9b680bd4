// SPDX-License-Identifier: MIT
// The "Basis" page: what the strengths fc and ft are (characteristic, design
// or mean, GB 50010-2010 C.2.1), the coefficient of variation of mean
// strengths, and the strengths of the curves named with their basis. The
// page stores nothing; the window hands the choice to the session and shows
// what the session's inputs say.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "model/concrete/inputs.h"

namespace orlith {

class BasisPage : public QWidget {
    Q_OBJECT
  public:
    BasisPage(QWidget* parent, const BasisChoice& basis, const std::string& separator);

    QComboBox* BasisList;
    QLineEdit* CovEdit;
    QLabel *FcLabel, *FtLabel, *EcLabel;

    // The choice as the controls hold it; a coefficient that is no number
    // raises ConversionError (an empty field is 0: none given).
    BasisChoice choice(const std::string& separator) const;
    // Puts a choice in place without asking for a calculation.
    void setchoice(const BasisChoice& basis, const std::string& separator);
    // The strengths of the inputs, named with their basis.
    void showinputs(const Inputs& inputs, const std::string& separator);

    // The basis was picked or the coefficient finished.
    std::function<void()> onchange;
};

}  // namespace orlith
