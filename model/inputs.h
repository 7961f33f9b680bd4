// SPDX-License-Identifier: MIT
// The inputs of a calculation as the model reads them, and the one road from
// them to the curves: the window's fields, the command line, project files
// and the tests all end in these values.
#pragma once

#include <string>

#include "model/model.h"
#include "model/presets.h"

namespace orlith {

struct Inputs {
    DesignCode code = DesignCode::GB2002;
    std::string classname;          // the class they come from; empty when typed
    double fc = 0, ft = 0, ec = 0;  // N/mm^2; ec 0 when none is given
    Confinement confinement;        // of the compression curve
    bool operator==(const Inputs&) const = default;
};

// A class's inputs for a design code: its texts read as stored doubles.
Inputs classinputs(const ClassPreset& preset, DesignCode code);

// Stores the inputs where the curves read them (nothing is computed).
void storeinputs(Model& model, const Inputs& inputs);

// The curves of the inputs in a fresh model: the strengths checked
// (checkstrengths), then computed (computecurves) with the backbones at zero.
Model curvesfrom(const Inputs& inputs);

}  // namespace orlith
