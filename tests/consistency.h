// SPDX-License-Identifier: MIT
// The one invariant of the window, stated once: the curves are those of the
// session's inputs; the controls show those inputs or say that they hold
// texts not yet computed; the chart is the session's; every output of the
// snapshot states the inputs it was computed from; and a backbone set for
// other inputs is flagged wherever its parameters go. `disagreements` lists
// every way the window breaks it (empty when it holds); the tests call it
// after each step they take.
#pragma once

#include <QComboBox>
#include <QImage>
#include <string>
#include <vector>

#include "chart/drawing.h"
#include "model/backbone/backbone.h"
#include "model/common/numbertext.h"
#include "model/handover/report.h"
#include "project/projectfile.h"
#include "ui/Unit1.h"
#include "ui/imagecanvas.h"

namespace orlith {

inline std::vector<std::string> disagreements(TForm1& form) {
    std::vector<std::string> found;
    const auto say = [&](const std::string& what) { found.push_back(what); };
    ConcreteSession& session = form.session();
    const Model& model = session.model();
    const Inputs& inputs = session.inputs();

    // The curves are those of the inputs.
    try {
        const Model again = curvesfrom(inputs);
        if (again.comstress != model.comstress || again.comstrain != model.comstrain ||
            again.tenstress != model.tenstress || again.tenstrain != model.tenstrain ||
            again.compeak != model.compeak)
            say("the curves are not those of the session's inputs");
    } catch (const Failure& e) {
        say("the session's inputs give no curves: " + e.message());
    }

    // The controls show the inputs, or the warnings line says they do not.
    const bool shown = form.fieldsshowsession();
    if (!shown && !form.WarningLine->wholetext().contains("not yet computed") &&
        !form.WarningLine->wholetext().contains("gives no curves yet"))
        say("the fields differ from the inputs without a word: " +
            form.Edit1->text().toStdString() + " / " + form.Edit2->text().toStdString() + " / " +
            form.Edit3->text().toStdString() + " against " + inputs.texts.fc + " / " +
            inputs.texts.ft + " / " + inputs.texts.ec);
    if (shown && !inputs.classname.empty() &&
        form.ComboBox1->currentText().toStdString() != inputs.classname)
        say("the class list shows " + form.ComboBox1->currentText().toStdString() +
            " for inputs of " + inputs.classname);
    if (session.shown() !=
        (form.ComboBox3->currentIndex() == 1 ? Side::Tension : Side::Compression))
        say("the curve type shown is not the session's");

    // The chart is the session's, where one was drawn.
    const QImage chart = form.Image1->bitmap();
    if (!chart.isNull()) {
        QImage expected(chart.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        ReferenceCanvas canvas(expected);
        ChartScales scales;
        try {
            drawchart(canvas, {chart.width(), chart.height()}, sidedata(model, session.shown()),
                      scales, session.separator());
            if (chart.convertToFormat(QImage::Format_RGB32) != expected)
                say("the chart is not the session's curve and backbone");
        } catch (const Failure&) {
            // A chart that cannot be drawn keeps its last picture.
        }
    }

    // The snapshot states the session's inputs and flags a stale backbone.
    const ReportFacts facts = session.facts();
    if (!(facts.inputs == inputs)) say("the snapshot's inputs are not the session's");
    if (facts.stale.has_value() != stalebackbone(model))
        say("the snapshot's staleness is not the model's");
    const bool stalewarned = [&] {
        for (const Warning& w : facts.warnings)
            if (facts.stale && w.text == *facts.stale) return true;
        return !facts.stale;
    }();
    if (!stalewarned) say("a stale backbone without its warning");

    // The output fields, when current, are the snapshot's texts.
    if (session.outputscurrent())
        for (const ParameterFact& p : facts.parameters)
            if (form.outputfield(p.row->field)->text().toStdString() !=
                parametertext(p, session.separator()))
                say("Edit" + std::to_string(p.row->field) + " is not the snapshot's");

    // The data say the inputs, the class and every warning.
    if (parameterscomplete(facts)) {
        const std::string csv = reportcsv(facts);
        if (csv.find("\r\ninput,,fc,,," + shortesttext(inputs.fc) + "," +
                     std::string(basisinfo(inputs.basis.basis).fcsymbol) + "\r\n") ==
            std::string::npos)
            say("the CSV does not state fc " + shortesttext(inputs.fc));
        if ((csv.find("\r\ninput,,class,,,," + inputs.classname + "\r\n") != std::string::npos) !=
            !inputs.classname.empty())
            say("the CSV's class is not the session's");
        for (const Warning& w : facts.warnings)
            if (csv.find(w.text) == std::string::npos) say("the CSV lacks: " + w.text);
    }

    // The project is the session, read back whole.
    try {
        const Project read =
            readprojectjson(projectjson(session.project(), "check"), "session.orlith");
        if (!(read == session.project())) say("the project does not read back as the session");
    } catch (const Failure& e) {
        say("the session's project does not read back: " + e.message());
    }

    // The list of materials is the session's: shown with two or more, on
    // the material the controls show.
    const std::vector<ProjectMaterial> materials = session.materials();
    if (materials.at(session.currentmaterial()).inputs != inputs)
        say("the current material's inputs are not the session's");
    const bool listed = form.MaterialList && form.MaterialList->isVisible();
    if (listed != (materials.size() > 1)) say("the list of materials is shown wrongly");
    if (form.MaterialList) {
        bool same =
            form.MaterialList->count() == static_cast<int>(materials.size()) &&
            form.MaterialList->currentIndex() == static_cast<int>(session.currentmaterial());
        for (std::size_t k = 0; same && k < materials.size(); ++k)
            same =
                form.MaterialList->itemText(static_cast<int>(k)).toStdString() == materials[k].name;
        if (!same) say("the list of materials is not the session's");
    }
    return found;
}

// The disagreements as one text for a test's message.
inline std::string described(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& item : list) text += "\n  " + item;
    return text;
}

}  // namespace orlith
