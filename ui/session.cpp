// SPDX-License-Identifier: MIT
#include "ui/session.h"

#include <exception>

#include "model/curves.h"
#include "model/fit.h"
#include "model/numbertext.h"
#include "model/outputs.h"
#include "model/outputtable.h"
#include "ui/backbonechange.h"

namespace orlith {

namespace {

// A typed text as a project keeps it: the user's separator becomes ".".
std::string withpoint(const std::string& text, const std::string& separator) {
    std::string out = text;
    if (separator == ".") return out;
    for (std::size_t at = out.find(separator); at != std::string::npos;
         at = out.find(separator, at + 1))
        out.replace(at, separator.size(), ".");
    return out;
}

}  // namespace

ConcreteSession::ConcreteSession(QObject* parent) : QObject(parent) {}

void ConcreteSession::calculate(const InputTexts& texts) {
    // With 2002 and no confinement, the specified calculation, which does
    // not read the modulus text.
    const Confinement confinement =
        texts.confinement
            ? readconfinement(true, texts.confinement->rhos, texts.confinement->fyh,
                              texts.confinement->ke, texts.confinement->epssu, separator_)
            : Confinement{};
    orlith::calculate(model_, texts.code, texts.fc, texts.ft, texts.ec, separator_, confinement);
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
    }));
    emit backbonestep();
}

void ConcreteSession::makecurve() {
    step(tr("Make curve"), [this] { setdefaults(model_); });
}

void ConcreteSession::bestfit() {
    step(tr("Best fit"), [this] { fitbothsides(model_); });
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

void ConcreteSession::output(const std::function<void(int field, const std::string& text)>& write) {
    outputparameters(model_, separator_, write);
    outputsfor_ = backbones(model_);
}

bool ConcreteSession::outputscurrent() const {
    return outputsfor_ && identical(*outputsfor_, backbones(model_));
}

std::optional<EnergyFactors> ConcreteSession::energyfactors(std::string& reason) const {
    try {
        return orlith::energyfactors(model_, separator_);
    } catch (const Failure& e) {
        reason = e.message();
        return std::nullopt;
    }
}

Project ConcreteSession::project(const InputTexts& texts) const {
    Project p;
    p.code = texts.code;
    p.unitsystem = texts.unitsystem;
    p.shown = texts.shown;
    p.classname = texts.classname;
    p.fc = withpoint(texts.fc, separator_);
    p.ft = withpoint(texts.ft, separator_);
    p.ec = withpoint(texts.ec, separator_);
    if (texts.confinement)
        p.confinement = ConfinementTexts{withpoint(texts.confinement->rhos, separator_),
                                         withpoint(texts.confinement->fyh, separator_),
                                         withpoint(texts.confinement->ke, separator_),
                                         withpoint(texts.confinement->epssu, separator_)};
    p.compoint = model_.compoint;
    p.tenpoint = model_.tenpoint;
    return p;
}

InputTexts ConcreteSession::texts(const Project& project) const {
    const auto shown = [this](const std::string& text) { return withseparator(text, separator_); };
    InputTexts t;
    t.code = project.code;
    t.classname = project.classname;
    t.unitsystem = project.unitsystem;
    t.shown = project.shown;
    t.fc = shown(project.fc);
    t.ft = shown(project.ft);
    t.ec = shown(project.ec);
    if (project.confinement)
        t.confinement =
            ConfinementTexts{shown(project.confinement->rhos), shown(project.confinement->fyh),
                             shown(project.confinement->ke), shown(project.confinement->epssu)};
    return t;
}

Project ConcreteSession::readproject(const QString& path) {
    Project p = readprojectfile(path);
    projectinputs(p, path);  // its texts read before anything changes
    return p;
}

void ConcreteSession::adoptproject(const QString& path, const Project& project,
                                   const InputTexts& shown) {
    // The backbones as saved, for the curves just computed; no undo step
    // leads back to the state before the file.
    setbackbones(model_, Backbones{project.compoint, project.tenpoint, std::nullopt});
    markbackbone(model_);
    undostack_.clear();
    outputsfor_.reset();
    projectpath_ = path;
    savedproject_ = this->project(shown);
    emit projectchanged();
}

InputTexts ConcreteSession::openproject(const QString& path) {
    const Project p = readproject(path);
    enddrag();
    const InputTexts shown = texts(p);
    std::exception_ptr failure;
    try {
        calculate(shown);
    } catch (...) {
        failure = std::current_exception();
    }
    adoptproject(path, p, shown);
    if (failure) std::rethrow_exception(failure);
    return shown;
}

void ConcreteSession::saveproject(const QString& path, const Project& project,
                                  const std::string& program) {
    // What is written must read back: a field that is no number is said
    // now, not when the file is opened again.
    projectinputs(readprojectjson(projectjson(project, program), path), path);
    writeprojectfile(path, project, program);
    projectpath_ = path;
    savedproject_ = project;
    emit projectchanged();
}

bool ConcreteSession::projectmodified(const Project& now) const {
    return projectpath_ && savedproject_ && !(now == *savedproject_);
}

}  // namespace orlith

// The meta-object code of this source's class, compiled with it.
#include "moc_session.cpp"
