// SPDX-License-Identifier: MIT
// What a result carries that it should not claim without a word: strengths
// outside the range the code's formulas were fitted on, a curve that breaks
// its own shape, a backbone set for other curves, a backbone the analysis
// program will not take. Computed from the model alone; every output beyond
// the window's specified fields shows them (the window's warning line and
// table, the report, the copied parameters, the command line).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/backbone/outputtable.h"
#include "model/concrete/model.h"

namespace orlith {

struct Warning {
    std::string text;  // one sentence, English, "." as the decimal separator
    // The backbone values it is about (point 1..10 and which value), for
    // marking them; none for a warning about the curves or the inputs.
    std::vector<std::pair<int, Quantity>> values;
};

// The strength range each code's formulas cover, N/mm^2.
struct StrengthRange {
    double fclow, fchigh, ftlow, fthigh;
};
StrengthRange strengthrange(DesignCode code);

// "C30" when the inputs are a class's (its fc and ft, and its modulus where
// the curves read it), "fc 20, ft 2" otherwise (with ", Ec 30000" where the
// curves read the modulus).
std::string inputsname(const Inputs& inputs);

// The warning of a backbone set for other curves than the model's, naming
// both; none when it is current (or was never set).
std::optional<std::string> stalewarning(const Model& model);

// Every warning for the model as it is, in the order: inputs, curves,
// staleness, then each side's backbone. No backbone warnings before a
// backbone has been set.
std::vector<Warning> warnings(const Model& model);

// The warnings' texts, one per line ("" when there are none).
std::string warningtext(const std::vector<Warning>& list);

}  // namespace orlith
