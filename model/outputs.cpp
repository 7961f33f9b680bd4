#include "model/outputs.h"

#include "model/backbone.h"
#include "model/faults.h"
#include "model/numbertext.h"

namespace orlith {

namespace {

enum class Quantity { Strain, Stress };

struct Term {
    int point;  // 1..10
    Quantity quantity;
};

struct OutputRow {
    int field;     // number of the output field, EditN
    Term value;    // the value, or the dividend of a quotient
    Term divisor;  // point 0 when the row is not a quotient
};

constexpr Term kNone{0, Quantity::Strain};
constexpr auto S = Quantity::Stress;
constexpr auto D = Quantity::Strain;

constexpr OutputRow kRows[] = {
    {6, {1, S}, {1, D}},   // compression E = FY / strain of Y
    {9, {1, S}, kNone},    // compression FY
    {10, {2, S}, kNone},   // compression FU
    {7, {6, S}, kNone},    // tension FY
    {8, {7, S}, kNone},    // tension FU
    {13, {2, D}, kNone},   // compression DU
    {14, {5, D}, kNone},   // compression DX
    {11, {7, D}, kNone},   // tension DU
    {12, {10, D}, kNone},  // tension DX
    {17, {3, D}, kNone},   // compression DL
    {18, {4, D}, kNone},   // compression DR
    {15, {8, D}, kNone},   // tension DL
    {16, {9, D}, kNone},   // tension DR
    {20, {4, S}, {2, S}},  // compression FR/FU
    {19, {9, S}, {7, S}},  // tension FR/FU
};

long double termvalue(const Model& model, Term term) {
    const StrainStress& p = point(model, term.point);
    return term.quantity == Quantity::Stress ? p.stress : p.strain;
}

}  // namespace

void outputparameters(const Model& model, std::string_view separator,
                      const std::function<void(int field, const std::string& text)>& sink) {
    for (const OutputRow& row : kRows) {
        long double value = termvalue(model, row.value);
        // A quotient stays in extended precision up to the formatting.
        if (row.divisor.point != 0) value = divide(value, termvalue(model, row.divisor));
        sink(row.field, formatnumbers("%0.4e", {value}, separator));
    }
}

}  // namespace orlith
