// SPDX-License-Identifier: MIT
#include "model/outputs.h"

#include "model/backbone.h"
#include "model/faults.h"
#include "model/numbertext.h"
#include "model/outputtable.h"

namespace orlith {

namespace {

long double termvalue(const Model& model, Term term) {
    const StrainStress& p = point(model, term.point);
    return term.quantity == Quantity::Stress ? p.stress : p.strain;
}

}  // namespace

void outputparameters(const Model& model, std::string_view separator,
                      const std::function<void(int field, const std::string& text)>& sink) {
    for (const OutputParameter& row : outputtable) {
        long double value = termvalue(model, row.value);
        // A quotient stays in extended precision up to the formatting.
        if (row.divisor.point != 0) value = divide(value, termvalue(model, row.divisor));
        sink(row.field, formatnumbers("%0.4e", {value}, separator));
    }
}

}  // namespace orlith
