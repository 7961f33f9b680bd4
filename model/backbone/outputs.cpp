// SPDX-License-Identifier: MIT
#include "model/backbone/outputs.h"

#include <cmath>
#include <limits>

#include "model/backbone/backbone.h"
#include "model/backbone/outputtable.h"
#include "model/common/faults.h"
#include "model/common/numbertext.h"
#include "model/concrete/sides.h"

namespace orlith {

namespace {

long double termvalue(const Model& model, Term term) {
    const StrainStress& p = point(model, term.point);
    return term.quantity == Quantity::Stress ? p.stress : p.strain;
}

}  // namespace

std::string outputtext(long double value, std::string_view separator) {
    return formatnumbers("%0.4e", {value}, separator);
}

long double parametervalue(const Model& model, const OutputParameter& row) {
    const long double value = termvalue(model, row.value);
    // A quotient stays in extended precision up to the formatting.
    return row.divisor.point != 0 ? divide(value, termvalue(model, row.divisor)) : value;
}

std::string parameterbeyonddouble(const Model& model) {
    for (const OutputParameter& row : outputtable) {
        long double value = 0;
        try {
            value = parametervalue(model, row);
        } catch (const Failure&) {
            continue;  // a zero divisor: not a value beyond a double
        }
        if (std::fabs(value) > std::numeric_limits<double>::max())
            return std::string("the ") + sidename(row.side) + " parameter " +
                   std::string(row.symbol) + " (" + std::string(row.reads) + ") would be " +
                   outputtext(value, ".") + ", beyond the range of a double";
    }
    return "";
}

std::string parameterkey(const OutputParameter& row) {
    std::string key = std::string(sidename(row.side)) + "_";
    for (const char c : row.symbol) key += c == '/' ? '_' : c;
    return key;
}

void outputparameters(const Model& model, std::string_view separator,
                      const std::function<void(int field, const std::string& text)>& sink) {
    for (const OutputParameter& row : outputtable)
        sink(row.field, outputtext(parametervalue(model, row), separator));
}

}  // namespace orlith
