// SPDX-License-Identifier: MIT
// The material model's values: the strengths, the two curves and the two
// backbones. They start as zero and live as long as the window that owns them.
#pragma once

#include <array>
#include <optional>

namespace orlith {

inline constexpr int kSamples = 50;

// The two sides of the material, each with its curve and its backbone.
enum class Side { Compression, Tension };

// The edition of GB 50010 whose curves are computed: 2002 (the program's
// own curves, the default) or 2010 (which also reads the elastic modulus).
enum class DesignCode { GB2002, GB2010 };

// A strain (plain ratio) and a stress (N/mm^2).
struct StrainStress {
    double strain = 0.0;
    double stress = 0.0;
    bool operator==(const StrainStress&) const = default;
};

using Samples = std::array<double, kSamples>;
// Points Y, U, L, R and X of one side, in that order.
using Backbone = std::array<StrainStress, 5>;
// The points' letters, as the pictures and every output name them.
inline constexpr std::array<const char*, 5> kPointNames = {"Y", "U", "L", "R", "X"};

// The hoops that confine the compression curve (Mander's model), as typed.
struct Confinement {
    bool enabled = false;  // off: the compression curve is the code's own
    double rhos = 0.0;     // volumetric ratio of transverse reinforcement
    double fyh = 0.0;      // yield strength of the hoops, N/mm^2
    double ke = 0.75;      // confinement effectiveness coefficient
    double epssu = 0.09;   // hoop strain at maximum stress
    bool operator==(const Confinement&) const = default;
};

// What the confined curve was computed from and with; `active` only while
// the compression samples are the confined ones.
struct ConfinedCurve {
    bool active = false;
    double fco = 0.0;    // unconfined strength, the calculation's fc
    double epsco = 0.0;  // unconfined peak strain, the code curve's
    double ec = 0.0;     // elastic modulus
    double fl = 0.0;     // effective lateral pressure f'l
    double fcc = 0.0;    // confined strength f'cc
    double epscc = 0.0;  // strain at f'cc
    double esec = 0.0;   // secant modulus at the peak, f'cc / epscc
    double r = 0.0;      // Ec / (Ec - Esec)
    double epscu = 0.0;  // ultimate strain, the last sample's
};

// The inputs a calculation's curves come from: what a backbone is set for.
// The modulus counts only where the curves read it (2010, or confined), the
// confinement only where it is enabled.
struct CurveInputs {
    DesignCode code = DesignCode::GB2002;
    double fc = 0.0, ft = 0.0, ec = 0.0;
    Confinement confinement;
    bool operator==(const CurveInputs&) const = default;
};

struct Model {
    DesignCode designcode = DesignCode::GB2002;  // of the curves computed last
    double fc = 0.0;       // compressive strength, read by the next calculation only
    double ft = 0.0;       // tensile strength; also the tension chart's peak stress
    double ec = 0.0;       // elastic modulus: read by the 2010 and confined curves, and by the
                           // energy factors (stored with 2002 too, when its text reads)
    double compeak = 0.0;  // fc of the last calculation: the compression chart's peak stress
    double epsc = 0.0;     // strain at the compression peak
    double epst = 0.0;     // strain at the tension peak
    Samples comstrain{}, comstress{};  // compression samples 1..50
    Samples tenstrain{}, tenstress{};  // tension samples 1..50
    Backbone compoint{};               // points 1..5
    Backbone tenpoint{};               // points 6..10
    Confinement confinement;           // read by the next calculation
    ConfinedCurve confined;            // of the last calculation
    // The curve inputs when the backbone was last made, fitted, dragged or
    // typed; none before it ever was.
    std::optional<CurveInputs> backbonefor;
};

}  // namespace orlith
