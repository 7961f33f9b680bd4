// SPDX-License-Identifier: MIT
// The window's backbone steps beyond the specified handlers: "best fit", the
// backbone page with its typed points, and undo and redo of every change of
// the backbone.
#include <QAction>
#include <QKeySequence>

#include "model/fit.h"
#include "model/numbertext.h"
#include "model/warnings.h"
#include "ui/Unit1.h"

namespace orlith {

void TForm1::connectextras() {
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // A new choice of curves is a new calculation, as "input" runs it.
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, [this] { Button1Click(); });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] {
        refreshtable();
        if (PageControl2->currentWidget() == TabSheet5) createconfinement();
    });

    // Everywhere in the window; a text field with typing of its own to undo
    // keeps the keys (TypingFirst).
    const auto action = [this](const QString& text, const QList<QKeySequence>& keys,
                               const std::function<void()>& run) {
        auto* made = new QAction(text, this);
        made->setShortcuts(keys);
        made->setShortcutContext(Qt::WindowShortcut);
        connect(made, &QAction::triggered, this, run);
        addAction(made);
        return made;
    };
    action(tr("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] {
        enddrag();
        undostack_.undo();
    });
    action(tr("Redo"),
           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
           [this] {
               enddrag();
               undostack_.redo();
           });
    action(tr("Copy parameters"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
           [this] { copyparameters(); });
    connect(CopyButton, &QToolButton::clicked, this, [this] { copyparameters(); });
    connect(ReportButton, &QToolButton::clicked, this, [this] { savereport(); });
    connect(PrintButton, &QToolButton::clicked, this, [this] { printreport(); });
    action(tr("Print..."), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { printreport(); });

    // The caption's "*" follows every change of what a project keeps.
    const auto changed = [this] { updatecaption(); };
    for (QLineEdit* field : {Edit1, Edit2, Edit3})
        connect(field, &QLineEdit::textChanged, this, changed);
    for (QComboBox* list : {ComboBox1, ComboBox3, ComboBox4, ComboBox5})
        connect(list, &QComboBox::currentIndexChanged, this, changed);
    connect(&undostack_, &QUndoStack::indexChanged, this, changed);
}

void TForm1::recordchange(const Backbones& before, const QString& text) {
    const Backbones after = backbones(model_);
    if (identical(before, after)) return;  // a click that moved nothing is no step
    updatewarnings();
    undostack_.push(new BackboneChange(
        before, after, text, [this](const Backbones& points) { applybackbones(points); }));
}

void TForm1::applybackbones(const Backbones& points) {
    setbackbones(model_, points);
    guarded([&] { redraw(); });
    refreshtable();
    updatewarnings();
}

void TForm1::updatewarnings() {
    const std::vector<Warning> list = warnings(model_);
    const QString all = QString::fromStdString(warningtext(list));
    // The first warning, and how many more; all of them in the tooltip.
    QString shown;
    if (!list.empty()) {
        shown = QString::fromStdString(list.front().text);
        if (list.size() > 1) shown += " " + tr("(and %1 more)").arg(list.size() - 1);
        shown = "⚠ " + shown;
    }
    WarningLine->setText(shown);
    WarningLine->setToolTip(all);
    WarningLine->setAccessibleDescription(all);
    WarningLine->setVisible(!list.empty());
    if (BackboneGrid) BackboneGrid->markcells(list);
    Image1->descriptionchanged();
}

void TForm1::enddrag() {
    if (drag_.dragpoint == 0) return;
    drag_.dragpoint = 0;
    recordchange(dragstart_, tr("Drag a point"));
}

void TForm1::refreshtable() {
    // Kept current while it is on the screen, and brought up to date when
    // its page is shown.
    if (PageControl2->currentWidget() != TabSheet4) return;
    createtable();
    BackboneGrid->showpoints(backbones(model_), separator_);
    BackboneGrid->markcells(warnings(model_));
    QString reason;
    const std::optional<EnergyFactors> factors = currentenergyfactors(reason);
    BackboneGrid->showenergy(factors, reason, separator_);
}

std::optional<EnergyFactors> TForm1::currentenergyfactors(QString& reason) const {
    try {
        return energyfactors(model_, separator_);
    } catch (const Failure& e) {
        reason = QString::fromStdString(e.message());
        return std::nullopt;
    }
}

void TForm1::changebackbone(const QString& step, const std::function<void()>& body) {
    const Backbones before = backbones(model_);
    guarded(body);
    // What the body changed is one step, also when it failed part-way (what
    // it stored before the failure stays, as after any handler).
    recordchange(before, step);
    refreshtable();
}

void TForm1::Button5Click() {
    changebackbone(tr("Best fit"), [&] {
        fitbothsides(model_);
        redraw();
    });
}

void TForm1::BackboneGridEdited(int point, Quantity quantity, const QString& text) {
    long double value = 0;
    try {
        value = parsenumber(text.toStdString(), separator_);
    } catch (const ConversionError&) {
        // Quoted as the cell holds it, as the strength fields are (UTF-8
        // could not carry every text the cell can hold); the cell shows the
        // stored value again.
        report(errortext(conversionmessage(text)));
        refreshtable();
        return;
    }
    changebackbone(tr("Type a point"), [&] {
        StrainStress& p = orlith::point(model_, point);
        (quantity == Quantity::Strain ? p.strain : p.stress) = storedouble(value);
        // The pairing of a dragged point: its partner takes its stress.
        pairstress(model_, point);
        markbackbone(model_);
        redraw();
    });
}

}  // namespace orlith
