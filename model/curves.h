// SPDX-License-Identifier: MIT
// The uniaxial stress-strain curves of concrete in compression and tension,
// fifty samples each, from the strengths fc and ft, by the curves of GB
// 50010-2002 or, on request, of GB 50010-2010 (which also read the elastic
// modulus).
#pragma once

#include <string_view>

#include "model/model.h"
#include "model/numbertext.h"

namespace orlith {

// The branch parameters of the last calculation, kept for inspection; the
// model itself stores only the peak strains.
struct CurveParameters {
    double alphaa = 0.0;  // ascending compression branch (2002)
    double alphad = 0.0;  // descending compression branch (2002)
    double alphac = 0.0;  // descending compression branch (2010)
    double n = 0.0;       // ascending compression branch (2010)
    double alphat = 0.0;  // descending tension branch
};

// Computes compeak, epsc, the compression samples, epst and the tension
// samples from the stored fc and ft (and, for 2010, ec) by the curves of the
// model's design code, storing each value as soon as it is formed. A fault
// leaves the values stored before it and nothing after it; for 2010 the
// domain is checked before anything is stored (DomainError).
// With the model's confinement enabled, the compression samples are then the
// confined curve's (confinement.h) and `confined` holds its values; its
// inputs (and ec, which it reads with either code) are checked before
// anything is stored (ConfinementError).
CurveParameters computecurves(Model& model);

// The branch parameters of the curves computed last, again from the stored
// strengths (fc as compeak); the curves' own Failure when they fault.
CurveParameters curveparameters(const Model& model);

// The 2010 compression curve's stress over fc at x = strain / epsc, as the
// samples take it.
long double compressioncurve2010(long double x, const CurveParameters& parameters);

// The tension curve's stress over ft at x = strain / epst (both editions):
// 1.2 x - 0.2 x^6 rising, x / (alphat (x - 1)^1.7 + x) falling.
long double tensioncurve(long double x, long double alphat);

// The peak strain of the code's compression curve for a stored fc.
double unconfinedpeakstrain(DesignCode code, double fc);

// Inputs outside the domain of the 2010 curves: fc, ft and Ec above zero, and
// Ec above fc / epsc. The message says which condition fails, by what value.
class DomainError : public Failure {
  public:
    using Failure::Failure;
};

// Throws DomainError unless fc and ft are above 0, as a material's strengths
// are, whatever the code: "The GB 50010-2002 curves need fc above 0, and fc
// is <value>". computecurves itself takes any strengths.
void checkstrengths(DesignCode code, double fc, double ft, std::string_view separator = ".");

// Throws DomainError unless fc, ft and ec (as stored doubles) lie in the
// domain of the 2010 curves; the separator is for the numbers of the message.
void checkdomain2010(double fc, double ft, double ec, std::string_view separator = ".");

// The input texts of the calculation.
enum class CalculationInput { Fc, Ft, Ec, RhoS, Fyh, Ke, EpsSu };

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
// raises InputError; a strength of zero or below is refused (checkstrengths)
// before it is stored.
void calculate(Model& model, std::string_view fctext, std::string_view fttext,
               std::string_view separator);

// The calculation for a design code and a confinement. 2002 without
// confinement is the calculation above and does not read the modulus text.
// Otherwise all three texts are parsed, and the 2010 domain and the
// confinement are checked before anything is stored; then fc, ft, ec, the
// code and the confinement are stored and the curves computed.
void calculate(Model& model, DesignCode code, std::string_view fctext, std::string_view fttext,
               std::string_view ectext, std::string_view separator,
               const Confinement& confinement = {});

// The confinement of the texts of its fields (read only when enabled); a
// text that is not a number raises InputError naming its input.
Confinement readconfinement(bool enabled, std::string_view rhostext, std::string_view fyhtext,
                            std::string_view ketext, std::string_view epssutext,
                            std::string_view separator);

}  // namespace orlith
