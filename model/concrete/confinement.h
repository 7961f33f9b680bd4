// SPDX-License-Identifier: MIT
// Confined concrete in compression: the curve of Mander, Priestley and Park
// (1988), "Theoretical stress-strain model for confined concrete", J. Struct.
// Eng. 114(8), with the ultimate strain of Priestley, Seible and Calvi (1996),
// "Seismic design and retrofit of bridges", eq. 5.14. It takes the place of
// the code's compression curve when the model's confinement is enabled; the
// tension curve stays the code's.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/common/faults.h"
#include "model/concrete/model.h"

namespace orlith {

// Inputs of the confined curve outside what it is defined for. The message
// names the input and its value.
class ConfinementError : public Failure {
  public:
    using Failure::Failure;
};

// The ranges the inputs are taken in.
inline constexpr double kMaxRhoS = 0.1;
inline constexpr double kMaxFyh = 2000;
inline constexpr double kMaxKe = 1;
inline constexpr double kMaxEpsSu = 0.3;

// The grades hoops are made of, as the confinement offers them; their
// strengths are the steel table's (model/steel/steel.h), the characteristic yield
// strength fyk the one the confined curve reads.
inline constexpr std::string_view kHoopGrades[] = {"HPB300", "HRB400", "HRB500"};
// fyk of a hoop grade as a field shows it ("400"); empty for another name.
std::string hoopfyk(std::string_view grade);

// The confined curve's values for an unconfined strength fco, its peak
// strain epsco and the modulus ec, each stored as a double: f'l, f'cc, epscc,
// Esec, r and epscu. Checks every input and the curve's own conditions (Ec
// above Esec, epscu above epscc) first and throws ConfinementError; the
// separator is for the numbers of the message.
ConfinedCurve confinedcurve(double fco, double epsco, double ec, const Confinement& confinement,
                            std::string_view separator = ".");

// f'cc / f'co for the effective lateral pressures across x and y over f'co.
// Equal pressures: Mander's equation, 2.254 sqrt(1 + 7.94 l) - 2 l - 1.254.
// Unequal ones: the axial strength on Mander's multiaxial failure surface
// (Mander, Priestley and Park 1988, Appendix: the five-parameter surface of
// Willam and Warnke on the tests of Schickert and Winkler), found by
// bisection; NaN where the surface gives none (pressures of a few times f'co,
// beyond its meridians' fit).
long double confinedstrengthratio(long double lx, long double ly);

// The confined curve's stress at x = strain / epscc (above 0):
// f'cc x r / (r - 1 + x^r).
long double confinedstress(const ConfinedCurve& curve, long double x);

// The fifty confined samples: strain (i / 50) epscu, stress
// confinedstress at x = strain / epscc.
void confinedsamples(const ConfinedCurve& curve, Samples& strains, Samples& stresses);

// What a material file says of the confinement, with ".": "Confinement: rho_s
// 0.012, fyh 400 N/mm², ke 0.75, eps_su 0.09", and where a section's
// detailing gave rho_s and ke, that section and rho_x, rho_y; empty when the
// curve is not confined.
std::string confinementline(const Model& model);

// The confinement's inputs and the confined curve's values by the names the
// outputs give them (rho_s, fyh, ke, eps_su, ec, fco, eps_co, fl, fcc,
// eps_cc, esec, r, eps_cu); where a section's detailing gave the ratios,
// also rho_x, rho_y, fl_x, fl_y, rho_cc, bc, dc, s_clear and each clear
// distance between bars, w; empty when the curve is not confined.
enum class ValueKind { Ratio, Stress, Length };
struct ConfinementValue {
    const char* key;
    double value;
    ValueKind kind = ValueKind::Ratio;  // a stress or a modulus is in N/mm², a length in mm
};
std::vector<ConfinementValue> confinementvalues(const Model& model);

}  // namespace orlith
