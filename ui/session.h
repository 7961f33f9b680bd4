// SPDX-License-Identifier: MIT
// One calculation's state that outlives a user event, without widgets: the
// model with its curves and backbones, the chart's scales and the drag under
// way, the undo steps of the backbone, whether the fifteen outputs belong to
// the backbone of now, and the project file in use. The window binds its
// controls to it; the tests drive it alone.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <string>

#include "chart/dragging.h"
#include "chart/mapping.h"
#include "model/backbone.h"
#include "model/energy.h"
#include "model/model.h"
#include "model/outputtable.h"
#include "project/projectfile.h"

namespace orlith {

// What the user typed and chose, as the controls hold it: the numbers with
// the user's decimal separator.
struct InputTexts {
    DesignCode code = DesignCode::GB2002;
    std::string classname;  // the class whose texts the strength fields hold; empty otherwise
    std::string unitsystem = "N mm";
    Side shown = Side::Compression;               // the curve type on the chart
    std::string fc, ft, ec;                       // as typed
    std::optional<ConfinementTexts> confinement;  // none: unconfined
    bool operator==(const InputTexts&) const = default;
};

class ConcreteSession : public QObject {
    Q_OBJECT
  public:
    explicit ConcreteSession(QObject* parent = nullptr);

    const Model& model() const { return model_; }
    ChartScales& scales() { return scales_; }
    const ChartScales& scales() const { return scales_; }
    const DragState& drag() const { return drag_; }
    QUndoStack* undostack() { return &undostack_; }

    // The user's decimal separator, which every number text reads and writes.
    const std::string& separator() const { return separator_; }
    void setseparator(const std::string& separator) { separator_ = separator; }

    // "input": the curves of the texts (calculate). A text that is no number
    // raises InputError naming its input; other faults raise their Failure,
    // leaving what was stored before them.
    void calculate(const InputTexts& texts);

    // Changes of the backbone, each one undo step when it changed anything
    // (also when it fails part-way: what it stored stays, as after any
    // handler). "make curve" sets the default points, "best fit" fits both
    // sides, a typed value sets one coordinate of a point (its pair takes the
    // stress, as in a drag).
    void makecurve();
    void bestfit();
    void typepoint(int point, Quantity quantity, long double value);

    // A drag on the chart of the shown curve type (its list index), in the
    // image's pixels: from the press that picks a point to the release, or
    // the next press, one undo step. `redraw` draws the chart again while the
    // point moves.
    void press(int shownindex, ImageSize image, int x, int y);
    void move(ImageSize image, int x, int y, const std::function<void()>& redraw);
    void release(ImageSize image, int x, int y, const std::function<void()>& redraw);
    void enddrag();  // ends a drag under way as one step (before undo and redo)

    void undo();
    void redo();

    // "output data": the fifteen texts to their fields, now belonging to the
    // backbone of now.
    void output(const std::function<void(int field, const std::string& text)>& write);
    // Whether the last output belongs to the backbone of now.
    bool outputscurrent() const;

    // The compression points' energy factors; none, with the reason, when
    // the inputs give none.
    std::optional<EnergyFactors> energyfactors(std::string& reason) const;

    // Project files. The project of the texts and the backbones of now (its
    // numbers with "."); the texts a project's are shown with (the user's
    // separator).
    Project project(const InputTexts& texts) const;
    InputTexts texts(const Project& project) const;
    // Reads a project; ProjectError ends it before anything changes (a text
    // where a number counts included).
    static Project readproject(const QString& path);
    // After a drag under way was ended and the curves of an opened project's
    // texts were computed (whether or not that failed) and the texts are
    // shown: its backbones as saved,
    // bit for bit, a fresh undo history, no current outputs, and the project
    // in use as the shown texts give it.
    void adoptproject(const QString& path, const Project& project, const InputTexts& shown);
    // Opens a project without a window: reads it, computes its curves and
    // adopts it; returns the texts to show. A failure of the calculation is
    // raised after the project is adopted, as the window reports it then.
    InputTexts openproject(const QString& path);
    // Writes the project atomically; ProjectError names the path and the
    // reason and changes nothing (a text that would not read back included).
    void saveproject(const QString& path, const Project& project, const std::string& program);
    const std::optional<QString>& projectpath() const { return projectpath_; }
    // Whether a project is in use and `now` differs from its file.
    bool projectmodified(const Project& now) const;

  signals:
    // The backbones were put back by undo or redo.
    void backbonesapplied();
    // A step of the backbone was recorded (its warnings may have changed).
    void backbonestep();
    // The project file in use, or its saved state, changed.
    void projectchanged();

  private:
    // Runs a change of the backbone and records it as one step.
    void step(const QString& text, const std::function<void()>& change);
    void record(const Backbones& before, const QString& text);
    // Runs a step of a drag under way; the drag it ends becomes one step.
    void dragstep(bool release, const std::function<void()>& run);

    Model model_;
    ChartScales scales_;
    DragState drag_;
    std::string separator_ = ".";
    QUndoStack undostack_;
    Backbones dragstart_;                  // the points when the drag began
    std::optional<Backbones> outputsfor_;  // the points "output data" last wrote
    std::optional<QString> projectpath_;   // the project file in use
    std::optional<Project> savedproject_;  // as it was last opened or saved
};

}  // namespace orlith
