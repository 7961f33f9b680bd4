// The uniaxial stress-strain curves of concrete in compression and tension,
// fifty samples each, from the strengths fc and ft.
#pragma once

#include <string_view>

#include "model/model.h"
#include "model/numbertext.h"

namespace orlith {

// The branch parameters of the last calculation, kept for inspection; the
// model itself stores only the peak strains.
struct CurveParameters {
    double alphaa = 0.0;  // ascending compression branch
    double alphad = 0.0;  // descending compression branch
    double alphat = 0.0;  // descending tension branch
};

// Computes compeak, epsc, the compression samples, epst and the tension
// samples from the stored fc and ft, storing each value as soon as it is
// formed. A fault leaves the values stored before it and nothing after it.
CurveParameters computecurves(Model& model);

// The input texts of the calculation.
enum class CalculationInput { Fc, Ft };

// A text of the calculation that is not a number: the conversion error, with
// which input it came from, so that the window can quote its field.
class InputError : public ConversionError {
  public:
    InputError(std::string_view text, CalculationInput input)
        : ConversionError(text), input_(input) {}
    CalculationInput input() const { return input_; }

  private:
    CalculationInput input_;
};

// The "input" calculation: parses the fc text and stores it, parses the ft
// text and stores it, then computes the curves. A text that is not a number
// raises InputError.
void calculate(Model& model, std::string_view fctext, std::string_view fttext,
               std::string_view separator);

}  // namespace orlith
