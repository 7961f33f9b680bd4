// SPDX-License-Identifier: MIT
#include "model/inputs.h"

#include "model/curves.h"
#include "model/numbertext.h"

namespace orlith {

Inputs classinputs(const ClassPreset& preset, DesignCode code) {
    const auto value = [](std::string_view text) { return storedouble(parsenumber(text, ".")); };
    Inputs inputs;
    inputs.code = code;
    inputs.classname = std::string(preset.name);
    inputs.fc = value(preset.fc);
    inputs.ft = value(preset.ft);
    inputs.ec = value(preset.modulus);
    return inputs;
}

void storeinputs(Model& model, const Inputs& inputs) {
    model.designcode = inputs.code;
    model.fc = inputs.fc;
    model.ft = inputs.ft;
    model.ec = inputs.ec;
    model.confinement = inputs.confinement;
}

Model curvesfrom(const Inputs& inputs) {
    checkstrengths(inputs.code, inputs.fc, inputs.ft);
    Model model;
    storeinputs(model, inputs);
    computecurves(model);
    return model;
}

}  // namespace orlith
