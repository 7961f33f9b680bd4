// SPDX-License-Identifier: MIT
#include "ui/session.h"

#include "model/backbone/fit.h"
#include "model/backbone/outputs.h"
#include "model/concrete/curves.h"
#include "project/systemnames.h"
#include "ui/backbonechange.h"

namespace orlith {

namespace {

// One change of the steel: the whole steel before and after.
class SteelChange : public QUndoCommand {
  public:
    using Steel = std::optional<SteelInputs>;
    SteelChange(const Steel& before, const Steel& after, const QString& text,
                std::function<void(const Steel&)> apply)
        : QUndoCommand(text), before_(before), after_(after), apply_(std::move(apply)) {}
    void undo() override { apply_(before_); }
    void redo() override { apply_(after_); }

  private:
    Steel before_, after_;
    std::function<void(const Steel&)> apply_;
};

}  // namespace

ConcreteSession::ConcreteSession(QObject* parent) : QObject(parent) {}

void ConcreteSession::calculate(DesignCode code, const std::string& classname,
                                const InputTexts& texts) {
    inputs_ = orlith::calculate(model_, code, classname, texts, separator_, basis_);
    emit changed();
}

InputTexts ConcreteSession::showntexts() const {
    return textswithseparator(inputs_.texts, separator_);
}

bool ConcreteSession::showsinputs(DesignCode code, const InputTexts& texts) const {
    return code == inputs_.code && basis_ == inputs_.basis &&
           textswithpoint(texts, separator_) == inputs_.texts;
}

void ConcreteSession::setshown(Side side) {
    if (side == shown_) return;
    shown_ = side;
    emit changed();
}

void ConcreteSession::setheader(const ReportHeader& header) {
    if (header == header_) return;
    header_ = header;
    emit changed();
}

void ConcreteSession::setbasis(const BasisChoice& basis) {
    basis_ = basis;
}

void ConcreteSession::setfitoptions(const FitOptions& options) {
    if (options == fitoptions_) return;
    fitoptions_ = options;
    emit changed();
}

void ConcreteSession::setsteel(const std::optional<SteelInputs>& steel) {
    if (steel == steel_) return;
    enddrag();
    // Pushing runs its redo, which puts the steel in place.
    undostack_.push(new SteelChange(steel_, steel, tr("Change the steel"),
                                    [this](const std::optional<SteelInputs>& s) {
                                        steel_ = s;
                                        emit steelchanged();
                                        emit changed();
                                    }));
}

void ConcreteSession::step(const QString& text, const std::function<void()>& change) {
    const Backbones before = backbones(model_);
    try {
        change();
    } catch (...) {
        record(before, text);
        throw;
    }
    record(before, text);
}

void ConcreteSession::record(const Backbones& before, const QString& text) {
    const Backbones after = backbones(model_);
    if (identical(before, after)) return;  // a click that moved nothing is no step
    undostack_.push(new BackboneChange(before, after, text, [this](const Backbones& points) {
        setbackbones(model_, points);
        emit backbonesapplied();
        emit changed();
    }));
    emit backbonestep();
    emit changed();
}

void ConcreteSession::makecurve() {
    step(tr("Make curve"), [this] { setdefaults(model_); });
}

void ConcreteSession::bestfit() {
    step(tr("Best fit"), [this] { fitbothsides(model_, fitoptions_); });
}

void ConcreteSession::typepoint(int point, Quantity quantity, long double value) {
    step(tr("Type a point"), [&] {
        StrainStress& p = orlith::point(model_, point);
        (quantity == Quantity::Strain ? p.strain : p.stress) = storedouble(value);
        // The pairing of a dragged point: its partner takes its stress.
        pairstress(model_, point);
        markbackbone(model_);
    });
}

void ConcreteSession::press(int shownindex, ImageSize image, int x, int y) {
    enddrag();
    const auto begin = [this] {
        if (drag_.dragpoint != 0) dragstart_ = backbones(model_);
    };
    try {
        pressstep(drag_, model_, scales_, image, shownindex, x, y);
    } catch (...) {
        begin();
        throw;
    }
    begin();
}

void ConcreteSession::move(ImageSize image, int x, int y, const std::function<void()>& redraw) {
    dragstep(false, [&] { movestep(drag_, model_, scales_, image, x, y, redraw); });
}

void ConcreteSession::release(ImageSize image, int x, int y, const std::function<void()>& redraw) {
    dragstep(true, [&] { releasestep(drag_, model_, scales_, image, x, y, redraw); });
}

void ConcreteSession::dragstep(bool release, const std::function<void()>& run) {
    const bool dragging = drag_.dragpoint != 0;
    // The drag a release ends, or a move that fails: what it moved is then
    // one step.
    const auto ended = [&] {
        if (dragging && (release || drag_.dragpoint == 0)) record(dragstart_, tr("Drag a point"));
    };
    try {
        run();
    } catch (...) {
        ended();
        throw;
    }
    ended();
}

void ConcreteSession::enddrag() {
    if (drag_.dragpoint == 0) return;
    drag_.dragpoint = 0;
    record(dragstart_, tr("Drag a point"));
}

void ConcreteSession::undo() {
    enddrag();
    undostack_.undo();
}

void ConcreteSession::redo() {
    enddrag();
    undostack_.redo();
}

ReportFacts ConcreteSession::facts() const {
    ReportFacts f =
        reportfacts(model_, inputs_, header_, projectpath_ ? shownprojectpath(*projectpath_) : "");
    f.steel = steel_;
    return f;
}

void ConcreteSession::output(const std::function<void(int field, const std::string& text)>& write) {
    const ReportFacts f = facts();
    for (const ParameterFact& p : f.parameters) write(p.row->field, parametertext(p, separator_));
    raiseparameterfailure(f);
    outputsfor_ = backbones(model_);
}

bool ConcreteSession::outputscurrent() const {
    return outputsfor_ && identical(*outputsfor_, backbones(model_));
}

EnergyFact ConcreteSession::energyfactors() const {
    return energyfact(model_);
}

Project ConcreteSession::project() const {
    return Project{inputs_, "N mm", shown_, backbones(model_), header_, fitoptions_, {}, steel_};
}

std::vector<std::string> ConcreteSession::openproject(const std::string& name) {
    const Project p = readprojectfile(name);
    // Computed in a copy; adopted only once everything has succeeded.
    Model m;
    try {
        m = curvesfrom(p.inputs);
    } catch (const Failure& e) {
        throw ProjectError(shownfilename(name) + ": " + e.message());
    }
    setbackbones(m, p.backbones);
    enddrag();
    model_ = m;
    inputs_ = p.inputs;
    shown_ = p.shown;
    header_ = p.header;
    basis_ = p.inputs.basis;
    fitoptions_ = p.fit;
    steel_ = p.steel;
    // No undo step leads back to the state before the file.
    undostack_.clear();
    outputsfor_.reset();
    projectpath_ = name;
    savedproject_ = p;
    savedproject_->notes.clear();
    emit projectchanged();
    emit steelchanged();
    emit changed();
    return p.notes;
}

void ConcreteSession::saveproject(const std::string& name, const std::string& program) {
    const Project p = project();
    writeprojectfile(name, p, program);
    projectpath_ = name;
    savedproject_ = p;
    emit projectchanged();
}

bool ConcreteSession::projectmodified() const {
    return projectpath_ && savedproject_ && !(project() == *savedproject_);
}

}  // namespace orlith

// The meta-object code of this source's class, compiled with it.
#include "moc_session.cpp"
