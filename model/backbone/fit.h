// SPDX-License-Identifier: MIT
// The best fit of a backbone to a side's curve.
//
// The curve is the polyline through the origin and the fifty samples; its
// peak is the sample with the largest stress (the first of equals). The
// backbone is the polyline origin - Y - U - L - R - X with Y and U on the
// rising branch (0 < strain(Y) <= strain(U)), L on the falling branch at U's
// stress, R on the falling branch at or after L, and X at the strain of the
// last sample with R's stress. The fit is the backbone of least
// J = integral from 0 to the last strain of (backbone - curve)^2.
#pragma once

#include <string>

#include "model/common/faults.h"
#include "model/concrete/model.h"

namespace orlith {

// A curve that cannot be fitted; the message names the side and the reason.
class FitError : public Failure {
  public:
    using Failure::Failure;
};

struct Fit {
    Backbone points;     // each coordinate stored as a double
    long double misfit;  // J of the stored points
};

// The best fit to one side's samples. Throws FitError when the strains do not
// increase strictly from zero, the stresses do not rise strictly from zero to
// one peak and never rise after it, the curve does not fall after its peak
// (the last sample is the peak or as high), the peak stress is zero, or a
// value is not finite.
//
// With a modulus (> 0), Y leaves the curve for the line stress = modulus *
// strain, at the stress the fit chooses (at most U's, at a strain at most
// U's); the backbone is then the best one under that constraint, so that its
// E = FY / DY is the modulus.
Fit fitbackbone(const Samples& strains, const Samples& stresses, Side side,
                long double ymodulus = 0);

// How the best fit places its points.
struct FitOptions {
    // Y on both sides on the line of the elastic modulus Ec (the initial
    // tangent of the 2010 compression curve): the analysis program reads one
    // E = FY / DY for both sides, and this makes it the code's stiffness.
    bool matchec = false;
    bool operator==(const FitOptions&) const = default;
};

// Fits both sides to the model's curves; either both backbones change or,
// when a side cannot be fitted, neither (and the FitError is thrown). Matching
// Ec needs the model's modulus: without one, FitError.
void fitbothsides(Model& model, const FitOptions& options = {});

// J of a backbone against a side's samples: the integral over the strains of
// the curve (0 to the last sample) of the squared difference between the
// backbone's polyline (from the origin through its five points) and the
// curve's. The backbone's strains must not decrease from 0 and its point X
// must lie at the last sample's strain, as a fitted backbone's do; otherwise
// std::invalid_argument.
long double backbonemisfit(const Samples& strains, const Samples& stresses,
                           const Backbone& backbone);

}  // namespace orlith
