// SPDX-License-Identifier: MIT
// The reinforcing steel of C.1.2 as other programs' materials: OpenSees's
// Hysteretic (the curve's three corners, exact), ReinforcingSteel and
// Steel02 (each its own envelope, the departure said), and an Abaqus
// material with metal plasticity.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/common/units.h"
#include "model/handover/opensees.h"
#include "model/steel/steel.h"

namespace orlith {

enum class SteelModel { Hysteretic, ReinforcingSteel, Steel02 };

struct SteelModelInfo {
    SteelModel model;
    std::string_view key;   // "hysteretic", as the command line takes it
    std::string_view name;  // "Hysteretic", as OpenSees names it
};
inline constexpr std::array<SteelModelInfo, 3> kSteelModels = {{
    {SteelModel::Hysteretic, "hysteretic", "Hysteretic"},
    {SteelModel::ReinforcingSteel, "reinforcingsteel", "ReinforcingSteel"},
    {SteelModel::Steel02, "steel02", "Steel02"},
}};
const SteelModelInfo& steelmodelinfo(SteelModel model);

// Steel's density in kg/m³ (GB 50009-2012 Appendix A: 78.5 kN/m³).
inline constexpr double kSteelDensity = 7850;

// "HRB400_GB2010", or "fy400_GB2010" ("p" for a point) for typed strengths:
// a name Abaqus takes.
std::string steelmaterialname(const SteelInputs& inputs);

// Steel02's monotonic envelope from zero (Menegotto & Pinto 1973, as
// Filippou, Popov & Bertero 1983 give it and Steel02 takes it): with
// x = eps / (Fy / E0), sigma = Fy (b x + (1 - b) x / (1 + x^R0)^(1 / R0));
// odd in eps. cR1 and cR2 act only after a reversal.
long double steel02stress(double fy, double e0, double b, double r0, long double strain);

// Steel02's defaults here: R0 18, cR1 0.925, cR2 0.15 (Steel02's
// recommended values), Fy = fy,r and E0 = Es.
inline constexpr double kSteel02R0 = 18, kSteel02CR1 = 0.925, kSteel02CR2 = 0.15;
// The strains the fit of b reads: kSteel02FitSteps equal steps over
// (0, eps_u].
inline constexpr int kSteel02FitSteps = 1000;

// b of least squares over the fit's strains, and how far the envelope
// stays from C.1.2 there, in N/mm². The envelope is linear in b, so the
// optimum is the normal equation's own.
struct Steel02Fit {
    double b = 0;
    long double rms = 0, largest = 0;
};
Steel02Fit fitsteel02(const SteelCurve& curve);

// The steel's curve and backbone as CSV lines (LF-ended) under
// steelcsvheader's: each of the curve's points (kind "curve", item its
// number), then the backbone's modulus E (in the stress column) and its
// corners yield, plateau_end and ultimate; stresses in the units, numbers
// as their shortest texts.
std::string steelcsvheader(UnitSystem units);
std::string steelcsvlines(const SteelInputs& inputs, const SteelCurve& curve, UnitSystem units);

// The material as a comment block and one Tcl line or OpenSeesPy call
// (LF-ended), stresses and moduli in `units`' system, numbers as their
// shortest texts with ".".
std::string openseessteel(const SteelInputs& inputs, const SteelCurve& curve, SteelModel model,
                          int tag, OpenSeesLanguage language, UnitSystem units = UnitSystem::NMm);

// One row of Abaqus's *Plastic: the true stress sigma (1 + eps) and the
// logarithmic plastic strain ln(1 + eps) - sigma_t / Es, from the curve's
// points at and past eps_y; the first row's plastic strain is 0.
struct SteelPlasticRow {
    double stress = 0, plastic = 0;
};
// Throws SteelError where a row's plastic strain does not rise above the
// row before it (a plateau too short to hold one).
std::vector<SteelPlasticRow> steelplasticrows(const SteelCurve& curve);

// The Abaqus material: "**" comment lines (program, code, strengths, units,
// density, what happens past eps_u, date), *Material, *Density, *Elastic
// (Es, 0.3), *Plastic; `name` empty for steelmaterialname's. Throws
// MaterialError for a density out of range or a name Abaqus would refuse.
std::string abaqussteel(const SteelInputs& inputs, const SteelCurve& curve,
                        const std::string& program, const std::string& date, const FileUnits& units,
                        const std::string& name = "");

}  // namespace orlith
