// SPDX-License-Identifier: MIT
// The facts of a side of the material, in one place: its name in files,
// keys and messages, the numbers of its points, and which of the model's
// arrays belong to it. Every reader goes through these.
#pragma once

#include <array>

#include "model/concrete/model.h"

namespace orlith {

inline constexpr std::array<Side, 2> kSides = {Side::Compression, Side::Tension};

// "compression" or "tension", as files, keys and messages write it.
inline const char* sidename(Side side) {
    return side == Side::Compression ? "compression" : "tension";
}

// The number (1..10) of a side's first point, Y.
inline int firstpoint(Side side) {
    return side == Side::Compression ? 1 : 6;
}

// The side's fifty samples and its five backbone points.
inline const Samples& sidestrains(const Model& model, Side side) {
    return side == Side::Compression ? model.comstrain : model.tenstrain;
}
inline const Samples& sidestresses(const Model& model, Side side) {
    return side == Side::Compression ? model.comstress : model.tenstress;
}
inline const Backbone& sidepoints(const Model& model, Side side) {
    return side == Side::Compression ? model.compoint : model.tenpoint;
}
inline Backbone& sidepoints(Model& model, Side side) {
    return side == Side::Compression ? model.compoint : model.tenpoint;
}

}  // namespace orlith
