// SPDX-License-Identifier: MIT
#include "model/concrete/confinement.h"

#include <cmath>
#include <string>

#include "model/common/numbertext.h"
#include "model/steel/steel.h"

namespace orlith {

namespace {

using Real = long double;

// Refuses a value outside (0, most]: "The confined curve needs <what> above 0
// and at most <most>, and it is <value>".
void checkrange(double value, double most, const char* what, std::string_view separator) {
    if (value > 0 && value <= most) return;
    throw ConfinementError(std::string("The confined curve needs ") + what +
                           " above 0 and at most " + withseparator(shortesttext(most), separator) +
                           ", and it is " + precisetext(value, separator));
}

}  // namespace

ConfinedCurve confinedcurve(double fco, double epsco, double ec, const Confinement& c,
                            std::string_view separator) {
    const std::string need = "The confined curve needs ";
    if (!(fco > 0))
        throw ConfinementError(need + "fc above 0, and fc is " + precisetext(fco, separator));
    if (!(epsco > 0 && std::isfinite(epsco)))
        throw ConfinementError(need + "an unconfined peak strain above 0, and it is " +
                               precisetext(epsco, separator));
    if (!(ec > 0 && std::isfinite(ec)))
        throw ConfinementError(need + "an elastic modulus above 0, and it is " +
                               precisetext(ec, separator));
    checkrange(c.rhos, kMaxRhoS, "the volumetric ratio of hoops \xcf\x81s", separator);
    checkrange(c.fyh, kMaxFyh, "a hoop yield strength fyh", separator);
    checkrange(c.ke, kMaxKe, "a confinement effectiveness ke", separator);
    checkrange(c.epssu, kMaxEpsSu, "a hoop strain at maximum stress \xce\xb5su", separator);

    ConfinedCurve curve;
    curve.fco = fco;
    curve.epsco = epsco;
    curve.ec = ec;
    const Real fc = fco;
    curve.fl = storedouble(0.5L * c.ke * c.rhos * c.fyh);
    const Real ratio = curve.fl / fc;  // f'l / f'co
    curve.fcc = storedouble(fc * ((-1.254L + 2.254L * std::sqrt(1 + 7.94L * ratio)) - 2 * ratio));
    curve.epscc = storedouble(epsco * (1 + 5 * (curve.fcc / fc - 1)));
    curve.esec = storedouble(divide(curve.fcc, curve.epscc));
    if (!(static_cast<Real>(ec) > curve.esec))
        throw ConfinementError(need +
                               "an elastic modulus above the secant modulus f'cc / \xce\xb5"
                               "cc = " +
                               precisetext(curve.esec, separator) + ", and it is " +
                               precisetext(ec, separator));
    curve.r = storedouble(static_cast<Real>(ec) / (static_cast<Real>(ec) - curve.esec));
    curve.epscu = storedouble(0.004L + 1.4L * c.rhos * c.fyh * c.epssu / curve.fcc);
    if (!(curve.epscu > curve.epscc))
        throw ConfinementError(need +
                               "an ultimate strain \xce\xb5"
                               "cu above \xce\xb5"
                               "cc = " +
                               precisetext(curve.epscc, separator) +
                               ", and \xce\xb5"
                               "cu is " +
                               precisetext(curve.epscu, separator));
    curve.active = true;
    return curve;
}

long double confinedstress(const ConfinedCurve& curve, long double x) {
    const Real r = curve.r;
    const Real xr = std::exp(r * std::log(x));
    return divide(curve.fcc * x * r, (r - 1) + xr);
}

void confinedsamples(const ConfinedCurve& curve, Samples& strains, Samples& stresses) {
    for (int i = 1; i <= kSamples; ++i) {
        strains[i - 1] = storedouble(static_cast<Real>(i) / kSamples * curve.epscu);
        const Real x = strains[i - 1] / static_cast<Real>(curve.epscc);
        stresses[i - 1] = storedouble(confinedstress(curve, x));
    }
}

std::vector<ConfinementValue> confinementvalues(const Model& model) {
    if (!model.confined.active) return {};
    const Confinement& c = model.confinement;
    const ConfinedCurve& v = model.confined;
    return {{"rho_s", c.rhos, false},   {"fyh", c.fyh, true},   {"ke", c.ke, false},
            {"eps_su", c.epssu, false}, {"ec", v.ec, true},     {"fco", v.fco, true},
            {"eps_co", v.epsco, false}, {"fl", v.fl, true},     {"fcc", v.fcc, true},
            {"eps_cc", v.epscc, false}, {"esec", v.esec, true}, {"r", v.r, false},
            {"eps_cu", v.epscu, false}};
}

std::string hoopfyk(std::string_view grade) {
    const SteelGrade* g = steelgradenamed(grade);
    return g ? readabletext(g->fyk) : std::string();
}

}  // namespace orlith
