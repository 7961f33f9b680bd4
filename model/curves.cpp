// SPDX-License-Identifier: MIT
#include "model/curves.h"

#include <cmath>
#include <stdexcept>

#include "model/confinement.h"
#include "model/designcodes.h"
#include "model/faults.h"
#include "model/inputs.h"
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

}  // namespace

long double tensioncurve(long double x, long double alphat) {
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

namespace {

// x^p as the 2010 formulas take powers: exp(p ln x), in extended precision.
Real power(Real x, Real p) {
    return std::exp(p * std::log(x));
}

// The 2010 peak strain for a stored fc: (700 + 172 sqrt(fc)) 10^-6.
double peakstrain2010(double fc) {
    return storedouble((700 + 172 * std::sqrt(static_cast<Real>(fc))) * 1e-6L);
}

// The tension samples of both editions: 1.2 x - 0.2 x^6 rising,
// x / (alphat (x - 1)^1.7 + x) falling.
void tensionsamples(Model& model, Real alphat) {
    for (int i = 1; i <= kSamples; ++i) {
        const double x = samplex(i);
        const double y = storedouble(tensioncurve(x, alphat));
        model.tenstress[i - 1] = storedouble(static_cast<Real>(y) * model.ft);
        model.tenstrain[i - 1] = storedouble(static_cast<Real>(x) * model.epst);
    }
}

// The 2002 peak strain for a stored fc.
double peakstrain2002(double fc) {
    const Real f = fc;
    return storedouble((-1.04545455e-7L * (f * f) + 2.23984848e-5L * f) + 0.00106163636L);
}

CurveParameters computecurves2002(Model& model) {
    CurveParameters parameters;

    model.compeak = model.fc;
    const Real fc = model.fc;
    model.epsc = peakstrain2002(model.fc);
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
    tensionsamples(model, parameters.alphat);
    return parameters;
}

}  // namespace

long double compressioncurve2010(long double x, const CurveParameters& parameters) {
    // Rising: n x / ((n - 1) + x^n); falling: x / (alphac (x - 1)^2 + x).
    const Real n = parameters.n;
    return x <= 1 ? divide(n * x, (n - 1) + power(x, n))
                  : divide(x, ((x - 1) * (x - 1)) * parameters.alphac + x);
}

CurveParameters curveparameters(const Model& model) {
    Model again = model;
    again.fc = model.compeak;
    return computecurves(again);
}

namespace {

CurveParameters computecurves2010(Model& model) {
    checkdomain2010(model.fc, model.ft, model.ec);
    CurveParameters parameters;

    model.compeak = model.fc;
    const Real fc = model.fc;
    model.epsc = peakstrain2010(model.fc);
    parameters.alphac = storedouble(0.157L * power(fc, 0.785L) - 0.905L);
    const Real stiffness = static_cast<Real>(model.ec) * model.epsc;  // Ec epsc
    parameters.n = storedouble(stiffness / (stiffness - fc));
    for (int i = 1; i <= kSamples; ++i) {
        const Real x = samplex(i);
        const double y = storedouble(compressioncurve2010(x, parameters));
        model.comstress[i - 1] = storedouble(static_cast<Real>(y) * model.fc);
        model.comstrain[i - 1] = storedouble(x * model.epsc);
    }

    const Real ft = model.ft;
    model.epst = storedouble((65 * power(ft, 0.54L)) * 1e-6L);
    parameters.alphat = storedouble(0.312L * (ft * ft));
    tensionsamples(model, parameters.alphat);
    return parameters;
}

}  // namespace

namespace {

std::string needs(DesignCode code) {
    return "The " + std::string(designcodeinfo(code).title) + " curves need ";
}

void checkfc(DesignCode code, double fc, std::string_view separator) {
    if (!(fc > 0))
        throw DomainError(needs(code) + "fc above 0, and fc is " + precisetext(fc, separator));
}

void checkft(DesignCode code, double ft, std::string_view separator) {
    if (!(ft > 0))
        throw DomainError(needs(code) + "ft above 0, and ft is " + precisetext(ft, separator));
}

}  // namespace

void checkstrengths(DesignCode code, double fc, double ft, std::string_view separator) {
    checkfc(code, fc, separator);
    checkft(code, ft, separator);
}

void checkdomain2010(double fc, double ft, double ec, std::string_view separator) {
    const std::string need = needs(DesignCode::GB2010);
    checkstrengths(DesignCode::GB2010, fc, ft, separator);
    if (!(ec > 0))
        throw DomainError(need + "an elastic modulus above 0, and it is " +
                          precisetext(ec, separator));
    const double epsc = peakstrain2010(fc);
    if (!(static_cast<Real>(ec) * epsc - fc > 0))
        throw DomainError(
            need + "an elastic modulus above fc / epsc = " +
            precisetext(static_cast<double>(fc / static_cast<Real>(epsc)), separator) +
            ", and it is " + precisetext(ec, separator));
}

double unconfinedpeakstrain(DesignCode code, double fc) {
    switch (code) {
        case DesignCode::GB2002:
            return peakstrain2002(fc);
        case DesignCode::GB2010:
            return peakstrain2010(fc);
    }
    throw std::logic_error("unknown design code");
}

CurveParameters computecurves(Model& model) {
    const bool confined = model.confinement.enabled;
    ConfinedCurve curve;
    if (confined) {
        // Every input checked before anything is stored.
        if (model.designcode == DesignCode::GB2010) checkdomain2010(model.fc, model.ft, model.ec);
        curve = confinedcurve(model.fc, unconfinedpeakstrain(model.designcode, model.fc), model.ec,
                              model.confinement);
    }
    model.confined = ConfinedCurve{};
    CurveParameters parameters;
    switch (model.designcode) {
        case DesignCode::GB2002:
            parameters = computecurves2002(model);
            break;
        case DesignCode::GB2010:
            parameters = computecurves2010(model);
            break;
    }
    if (confined) {
        confinedsamples(curve, model.comstrain, model.comstress);
        model.confined = curve;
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
    // A strength of zero or below is no material: refused before it is
    // stored. A text that is not a number keeps its place in the order: fc
    // is stored before the ft text is read.
    const double fc = storedouble(readinput(fctext, separator, CalculationInput::Fc));
    checkfc(DesignCode::GB2002, fc, separator);
    double ft;
    try {
        ft = storedouble(readinput(fttext, separator, CalculationInput::Ft));
    } catch (...) {  // a text that is no number, or beyond a double
        model.fc = fc;
        throw;
    }
    checkft(DesignCode::GB2002, ft, separator);
    model.fc = fc;
    model.ft = ft;
    model.designcode = DesignCode::GB2002;
    computecurves(model);
}

void calculate(Model& model, DesignCode code, std::string_view fctext, std::string_view fttext,
               std::string_view ectext, std::string_view separator,
               const Confinement& confinement) {
    if (code == DesignCode::GB2002 && !confinement.enabled) {
        model.confinement = confinement;
        // The 2002 curves do not read the modulus; the energy factors do,
        // when its text reads as a number (0 otherwise, and no fault).
        try {
            model.ec = storedouble(parsenumber(ectext, separator));
        } catch (const Failure&) {  // not a number, or beyond a double
            model.ec = 0;
        }
        return calculate(model, fctext, fttext, separator);
    }
    const double fc = storedouble(readinput(fctext, separator, CalculationInput::Fc));
    const double ft = storedouble(readinput(fttext, separator, CalculationInput::Ft));
    const double ec = storedouble(readinput(ectext, separator, CalculationInput::Ec));
    // Before anything is stored.
    if (code == DesignCode::GB2010) checkdomain2010(fc, ft, ec, separator);
    if (confinement.enabled)
        confinedcurve(fc, unconfinedpeakstrain(code, fc), ec, confinement, separator);
    storeinputs(model, Inputs{code, "", fc, ft, ec, confinement});
    computecurves(model);
}

Confinement readconfinement(bool enabled, std::string_view rhostext, std::string_view fyhtext,
                            std::string_view ketext, std::string_view epssutext,
                            std::string_view separator) {
    Confinement c;
    c.enabled = enabled;
    if (!enabled) return c;  // its fields are not read then
    c.rhos = storedouble(readinput(rhostext, separator, CalculationInput::RhoS));
    c.fyh = storedouble(readinput(fyhtext, separator, CalculationInput::Fyh));
    c.ke = storedouble(readinput(ketext, separator, CalculationInput::Ke));
    c.epssu = storedouble(readinput(epssutext, separator, CalculationInput::EpsSu));
    return c;
}

}  // namespace orlith
