// SPDX-License-Identifier: MIT
// The backbone points fitted by hand to the curves: points Y, U, L, R, X of
// the compression side (numbers 1..5) and of the tension side (6..10).
#pragma once

#include "model/concrete/model.h"

namespace orlith {

// Both backbones, as one value: what an undo step keeps, with the curve
// inputs they were set for.
struct Backbones {
    Backbone compoint{};
    Backbone tenpoint{};
    std::optional<Inputs> basis;  // as curvebasis gives them
};

Backbones backbones(const Model& model);
void setbackbones(Model& model, const Backbones& points);
// Whether two sets of points are the same bit for bit (0 and -0 differ) and
// were set for the same inputs.
bool identical(const Backbones& a, const Backbones& b);

// The inputs of the curves computed last, as curvebasis gives them.
Inputs curveinputs(const Model& model);

// Whether the backbone was set for other curves than the model's: a stale
// backbone, whose parameters belong to the inputs it was set for.
bool stalebackbone(const Model& model);

// Records that the backbone is now set for the curves computed last. Every
// step that sets points does it: the defaults, the fit, a drag, a typed point.
void markbackbone(Model& model);

// Point n, 1 to 10. Any other number is a programming error
// (std::out_of_range).
StrainStress& point(Model& model, int n);
const StrainStress& point(const Model& model, int n);

// Puts all ten points at their defaults, both sides at once (and marks them).
void setdefaults(Model& model);

// Copies the stress of point n, just written, to its partner: U and L, R and X
// of a side share a stress. Point Y (1 or 6) has no partner.
void pairstress(Model& model, int n);

}  // namespace orlith
