// SPDX-License-Identifier: MIT
#include "ui/backbonetable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "model/backbone/outputs.h"
#include "model/common/numbertext.h"

namespace orlith {

namespace {

// The default cell editor, with the window's filter on it.
class FilteredDelegate : public QStyledItemDelegate {
  public:
    FilteredDelegate(QObject* parent, QObject* filter)
        : QStyledItemDelegate(parent), filter_(filter) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor && filter_) editor->installEventFilter(filter_);
        return editor;
    }

  private:
    QObject* filter_;
};

}  // namespace

BackboneTable::BackboneTable(QWidget* parent, QObject* editfilter) : QTableWidget(10, 3, parent) {
    setItemDelegate(new FilteredDelegate(this, editfilter));
    setHorizontalHeaderLabels({tr("strain"), tr("stress (N/mm²)"), tr("energy factor")});
    QStringList rows;
    for (const QString& side : {tr("Compression"), tr("Tension")})
        for (const char* point : kPointNames) rows << tr("%1 %2").arg(side, QLatin1String(point));
    setVerticalHeaderLabels(rows);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 2; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(row, column, cell);
        }
    // The energy factors: worked out, not typed.
    for (int row = 0; row < 10; ++row) {
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, kEnergyColumn, cell);
    }
    horizontalHeaderItem(kEnergyColumn)
        ->setToolTip(tr("Energy dissipated unloading along the GB 50010-2010 C.2.5 line, over "
                        "that of unloading at the initial stiffness (compression points)"));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(21);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Exactly as tall as its ten rows.
    setFixedHeight(horizontalHeader()->sizeHint().height() + 10 * 21 + 2 * frameWidth());
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (filling_ || !onedit || cell->column() == kEnergyColumn) return;
        onedit(cell->row() + 1, cell->column() == 0 ? Quantity::Strain : Quantity::Stress,
               cell->text());
    });
}

void BackboneTable::showpoints(const Backbones& points, const std::string& separator) {
    filling_ = true;
    for (int n = 1; n <= 10; ++n) {
        const StrainStress& p = n <= 5 ? points.compoint[n - 1] : points.tenpoint[n - 6];
        const double values[] = {p.strain, p.stress};
        for (int column = 0; column < 2; ++column) {
            const QString text = QString::fromStdString(precisetext(values[column], separator));
            QTableWidgetItem* cell = item(n - 1, column);
            if (cell->text() != text) cell->setText(text);
        }
    }
    filling_ = false;
}

void BackboneTable::showenergy(const std::optional<EnergyFactors>& factors, const QString& reason,
                               const std::string& separator) {
    filling_ = true;
    for (int row = 0; row < 10; ++row) {
        QTableWidgetItem* cell = item(row, kEnergyColumn);
        const bool compression = row < 5;
        const QString text =
            compression && factors
                ? QString::fromStdString(outputtext((*factors)[row].factor, separator))
                : QString();
        if (cell->text() != text) cell->setText(text);
        cell->setToolTip(compression && !factors ? reason : QString());
    }
    filling_ = false;
}

void BackboneTable::markcells(const std::vector<Warning>& warnings) {
    filling_ = true;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem* cell = item(row, column);
            QString reasons;
            for (const Warning& w : warnings)
                for (const auto& [point, quantity] : w.values)
                    if (point == row + 1 && (quantity == Quantity::Strain) == (column == 0))
                        reasons += (reasons.isEmpty() ? "" : "\n") + QString::fromStdString(w.text);
            // A light red under black text, readable in light and dark
            // palettes alike.
            cell->setData(Qt::BackgroundRole,
                          reasons.isEmpty() ? QVariant() : QColor(255, 200, 200));
            cell->setData(Qt::ForegroundRole, reasons.isEmpty() ? QVariant() : QColor(Qt::black));
            cell->setToolTip(reasons);
        }
    filling_ = false;
}

}  // namespace orlith

// The meta-object code of this source's class, compiled with it.
#include "moc_backbonetable.cpp"
