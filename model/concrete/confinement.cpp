// SPDX-License-Identifier: MIT
#include "model/concrete/confinement.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// The octahedral shear stress on Mander's failure surface at an octahedral
// normal stress so and Lode angle cos, both over f'co: the five-parameter
// surface of Willam and Warnke (1975) with the meridians Mander, Priestley
// and Park (1988, Appendix) fitted to the tests of Schickert and Winkler
// (1977).
Real surfaceshear(Real so, Real cos) {
    const Real t = 0.069232L - 0.661091L * so - 0.049350L * so * so;  // tensile meridian
    const Real c = 0.122965L - 1.150502L * so - 0.315545L * so * so;  // compressive meridian
    const Real d = 4 * (c * c - t * t) * cos * cos;
    const Real root = d + 5 * t * t - 4 * t * c;
    if (!(root >= 0)) return std::numeric_limits<Real>::quiet_NaN();
    return c * (0.5L * d / cos + (2 * t - c) * std::sqrt(root)) / (d + (2 * t - c) * (2 * t - c));
}

// How far the stress state (-small, -large, axial) over f'co lies outside
// the surface: its octahedral shear less the surface's there.
Real outside(Real small, Real large, Real axial) {
    const Real s1 = -small, s2 = -large, s3 = axial;
    const Real so = (s1 + s2 + s3) / 3;
    const Real to =
        std::sqrt((s1 - s2) * (s1 - s2) + (s2 - s3) * (s2 - s3) + (s3 - s1) * (s3 - s1)) / 3;
    const Real cos = (s1 - so) / (std::sqrt(2.0L) * to);
    return to - surfaceshear(so, cos);
}

}  // namespace

long double confinedstrengthratio(long double lx, long double ly) {
    if (lx == ly) return (-1.254L + 2.254L * std::sqrt(1 + 7.94L * lx)) - 2 * lx;
    const Real small = std::min(lx, ly), large = std::max(lx, ly);
    // The axial stress (negative: compression) at which the state leaves the
    // surface: inside at the larger pressure, outside far enough beyond it.
    // Pressures that already lie outside with the axial stress at the larger
    // one are beyond where the surface's meridians hold (their quadratic
    // fits turn back past a few times f'co): no strength.
    Real inside = -large, beyond = -large - 1;
    if (!(outside(small, large, inside) < 0)) return std::numeric_limits<Real>::quiet_NaN();
    while (!(outside(small, large, beyond) > 0)) {
        if (beyond < -1000 || std::isnan(outside(small, large, beyond)))
            return std::numeric_limits<Real>::quiet_NaN();
        inside = beyond;
        beyond *= 2;
    }
    for (int i = 0; i < 200 && inside - beyond > 1e-16L * -beyond; ++i) {
        const Real mid = (inside + beyond) / 2;
        (outside(small, large, mid) > 0 ? beyond : inside) = mid;
    }
    return -(inside + beyond) / 2;
}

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
    const bool split = c.rhox > 0 || c.rhoy > 0;
    if (split) {
        curve.flx = storedouble(static_cast<Real>(c.ke) * c.rhox * c.fyh);
        curve.fly = storedouble(static_cast<Real>(c.ke) * c.rhoy * c.fyh);
        curve.fl = storedouble((static_cast<Real>(curve.flx) + curve.fly) / 2);
    } else {
        curve.fl = storedouble(0.5L * c.ke * c.rhos * c.fyh);
        curve.flx = curve.fly = curve.fl;
    }
    const Real ratio = split ? confinedstrengthratio(curve.flx / fc, curve.fly / fc)
                             : confinedstrengthratio(curve.fl / fc, curve.fl / fc);
    if (!std::isfinite(ratio))
        throw ConfinementError(need + "lateral pressures within Mander's failure surface, and " +
                               "f'lx / f'co is " + precisetext(curve.flx / fc, separator) +
                               ", f'ly / f'co " + precisetext(curve.fly / fc, separator));
    curve.fcc = storedouble(fc * ratio);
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
    constexpr ValueKind ratio = ValueKind::Ratio, stress = ValueKind::Stress;
    std::vector<ConfinementValue> out = {
        {"rho_s", c.rhos, ratio},   {"fyh", c.fyh, stress},   {"ke", c.ke, ratio},
        {"eps_su", c.epssu, ratio}, {"ec", v.ec, stress},     {"fco", v.fco, stress},
        {"eps_co", v.epsco, ratio}, {"fl", v.fl, stress},     {"fcc", v.fcc, stress},
        {"eps_cc", v.epscc, ratio}, {"esec", v.esec, stress}, {"r", v.r, ratio},
        {"eps_cu", v.epscu, ratio}};
    if (c.rhox > 0 || c.rhoy > 0)
        out.insert(out.end(), {{"rho_x", c.rhox, ratio},
                               {"rho_y", c.rhoy, ratio},
                               {"fl_x", v.flx, stress},
                               {"fl_y", v.fly, stress}});
    if (c.section) {
        const SectionConfinement d = sectionconfinement(*c.section);
        constexpr ValueKind length = ValueKind::Length;
        out.insert(out.end(), {{"rho_cc", d.rhocc, ratio},
                               {"bc", d.bc, length},
                               {"dc", d.dc, length},
                               {"s_clear", d.sclear, length}});
        for (const double w : d.w) out.push_back({"w", w, length});
    }
    return out;
}

std::string confinementline(const Model& model) {
    if (!model.confined.active) return {};
    const Confinement& c = model.confinement;
    std::string out = "Confinement: rho_s " + shortesttext(c.rhos) + ", fyh " +
                      shortesttext(c.fyh) + " N/mm², ke " + shortesttext(c.ke) + ", eps_su " +
                      shortesttext(c.epssu);
    if (!c.section) return out;
    const SectionDetailing& s = *c.section;
    const auto mm = [](double v) { return shortesttext(v); };
    if (s.shape == SectionShape::Circular)
        out += "; from a circular section D " + mm(s.d) + " mm, cover " + mm(s.cover) + ", " +
               (s.spiral ? "a spiral of " : "hoops of ") + mm(s.hoopdia) + " at " + mm(s.spacing) +
               ", " + std::to_string(s.bars) + " bars of " + mm(s.bardia);
    else
        out += "; from a rectangular section b " + mm(s.b) + " x h " + mm(s.h) + " mm, cover " +
               mm(s.cover) + ", hoops of " + mm(s.hoopdia) + " at " + mm(s.spacing) + " with " +
               std::to_string(s.legsx) + " legs along x and " + std::to_string(s.legsy) +
               " along y, " + std::to_string(s.barsperface) + " bars of " + mm(s.bardia) +
               " a face: rho_x " + shortesttext(c.rhox) + ", rho_y " + shortesttext(c.rhoy);
    return out;
}

std::string hoopfyk(std::string_view grade) {
    const SteelGrade* g = steelgradenamed(grade);
    return g ? readabletext(g->fyk) : std::string();
}

}  // namespace orlith
