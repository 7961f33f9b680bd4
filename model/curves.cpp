#include "model/curves.h"

#include <cmath>

#include "model/faults.h"
#include "model/numbertext.h"

namespace orlith {

namespace {

using Real = long double;

// Normalised strain of sample i (1..50): i * 0.1 formed in extended precision,
// so that it is the double nearest to i / 10.
double samplex(int i) {
    return storedouble(i * 0.1L);
}

// Normalised stress of the compression curve at x.
Real compressiony(Real x, Real alphaa, Real alphad) {
    if (x <= 1) {
        // Cubic ascending branch, as repeated products.
        return (alphaa * x + ((3 - 2 * alphaa) * x) * x) + (((alphaa - 2) * x) * x) * x;
    }
    // Rational descending branch; a negative alphad can make the denominator zero.
    return divide(x, ((x - 1) * (x - 1)) * alphad + x);
}

// Normalised stress of the tension curve at x.
Real tensiony(Real x, Real alphat) {
    if (x <= 1) {
        const Real x2 = x * x;
        const Real x4 = x2 * x2;
        const Real x6 = x2 * x4;
        return 1.2L * x - x6 * 0.2L;
    }
    // (x - 1)^1.7 through exp and log; x - 1 is at least 0.1 here.
    const Real power = std::exp(1.7L * std::log(x - 1));
    return divide(x, power * alphat + x);
}

}  // namespace

CurveParameters computecurves(Model& model) {
    CurveParameters parameters;

    model.compeak = model.fc;
    const Real fc = model.fc;
    model.epsc = storedouble((-1.04545455e-7L * (fc * fc) + 2.23984848e-5L * fc) + 0.00106163636L);
    parameters.alphaa =
        storedouble((-6.06060606e-6L * (fc * fc) - 0.012030303L * fc) + 2.39290909L);
    parameters.alphad =
        storedouble((-0.00018030303L * (fc * fc) + 0.0707954545L * fc) - 0.605090909L);
    for (int i = 1; i <= kSamples; ++i) {
        const double x = samplex(i);
        const double y = storedouble(compressiony(x, parameters.alphaa, parameters.alphad));
        model.comstress[i - 1] = storedouble(static_cast<Real>(y) * model.fc);
        model.comstrain[i - 1] = storedouble(static_cast<Real>(x) * model.epsc);
    }

    const Real ft = model.ft;
    model.epst = storedouble(((-2.71428571L * (ft * ft) + 37.3571429L * ft) + 30.7142857L) * 1e-6L);
    parameters.alphat =
        storedouble((0.312857143L * (ft * ft) - 0.00214285714L * ft) + 3.55271368e-15L);
    for (int i = 1; i <= kSamples; ++i) {
        const double x = samplex(i);
        const double y = storedouble(tensiony(x, parameters.alphat));
        model.tenstress[i - 1] = storedouble(static_cast<Real>(y) * model.ft);
        model.tenstrain[i - 1] = storedouble(static_cast<Real>(x) * model.epst);
    }
    return parameters;
}

namespace {

long double readinput(std::string_view text, std::string_view separator, CalculationInput input) {
    try {
        return parsenumber(text, separator);
    } catch (const ConversionError&) {
        throw InputError(text, input);
    }
}

}  // namespace

void calculate(Model& model, std::string_view fctext, std::string_view fttext,
               std::string_view separator) {
    model.fc = storedouble(readinput(fctext, separator, CalculationInput::Fc));
    model.ft = storedouble(readinput(fttext, separator, CalculationInput::Ft));
    computecurves(model);
}

}  // namespace orlith
