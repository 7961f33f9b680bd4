// SPDX-License-Identifier: MIT
// The backbone as a table: the ten points (compression Y, U, L, R, X, then
// tension Y to X) with their strains and stresses, each cell editable. What
// the user types goes to whoever listens; the table itself stores nothing.
#pragma once

#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/backbone/backbone.h"
#include "model/backbone/energy.h"
#include "model/backbone/outputtable.h"
#include "model/concrete/warnings.h"

namespace orlith {

class BackboneTable : public QTableWidget {
    Q_OBJECT
  public:
    // `editfilter` is installed on every cell editor (for the undo keys).
    BackboneTable(QWidget* parent, QObject* editfilter);

    // Shows the points, seven significant digits with the given separator.
    void showpoints(const Backbones& points, const std::string& separator);

    // The compression points' energy factors in the third column, read-only,
    // formatted as the output fields are; none: empty, with the reason as
    // the cells' tooltip.
    void showenergy(const std::optional<EnergyFactors>& factors, const QString& reason,
                    const std::string& separator);
    static constexpr int kEnergyColumn = 2;

    // Marks the cells of the values a warning is about (point 1..10 and
    // which value), with the warning as their tooltip; clears the others.
    void markcells(const std::vector<Warning>& warnings);

    // A cell the user finished editing: the point (1..10), which of its
    // values, and the text as typed.
    std::function<void(int point, Quantity quantity, const QString& text)> onedit;

  private:
    bool filling_ = false;
};

}  // namespace orlith
