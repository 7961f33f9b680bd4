// SPDX-License-Identifier: MIT
// The energy factors of the compression backbone's points, for the
// analysis program's hysteresis loops: how much of the energy that unloading
// at the initial stiffness would dissipate the concrete dissipates when it
// unloads along the line of GB 50010-2010, Appendix C.2.5.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/common/faults.h"
#include "model/concrete/model.h"

namespace orlith {

// A backbone, modulus or peak strain from which no energy factor follows.
class EnergyError : public Failure {
  public:
    using Failure::Failure;
};

// What unloading from one backbone point gives.
struct Unloading {
    double residualstrain = 0.0;  // epsz: where the code's unloading line meets zero stress
    double factor = 1.0;          // energy factor, 0 to 1
    double stiffnessratio = 1.0;  // Er / E: the code line's slope over the initial one
};

// Points Y, U, L, R and X, in that order.
using EnergyFactors = std::array<Unloading, 5>;

// The points' energy factors, with E = FY / DY, ec the elastic modulus and
// epsc the peak strain of the code's compression curve. For U, L, R and X,
// with (epsun, sigun) the point:
//   epsca = max(epsc / (epsc + epsun), 0.09 epsun / epsc) sqrt(epsc epsun)
//   epsz  = epsun - (epsun + epsca) sigun / (sigun + ec epsca)
//   Dcode = A - sigun (epsun - epsz) / 2,  Dfull = A - sigun^2 / (2 E)
// with A the area under the backbone from 0 to epsun; the factor is
// Dcode / Dfull, kept within 0 and 1 (a point with no room under the initial
// line, Dfull <= 0, is elastic: 1), and Er = sigun / (epsun - epsz). Y has
// its epsz and Er / E by the same formulas; it lies on the initial line
// (Dfull = 0), so its factor is 1. Throws EnergyError unless ec and epsc
// are above 0 and every point has a strain and a stress above 0 (the
// separator is for the numbers of the message); a value beyond a double
// raises the calculation's own Failure.
EnergyFactors energyfactors(const Backbone& compression, double epsc, double ec,
                            std::string_view separator = ".");

// The same for a model's compression backbone, its code's peak strain and
// its modulus.
EnergyFactors energyfactors(const Model& model, std::string_view separator = ".");

// "Compression energy factor U", "Compression unloading stiffness ratio U":
// the names the outputs give them, for points 1 to 4 (U to X).
std::string energyfactorname(std::size_t point);
std::string stiffnessrationame(std::size_t point);

}  // namespace orlith
