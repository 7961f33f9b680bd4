// SPDX-License-Identifier: MIT
// Which side of the material the chart shows: the one decision that the
// redraw, the hit test of a press and the tests share.
#pragma once

#include <optional>

#include "model/concrete/model.h"
#include "model/concrete/sides.h"

namespace orlith {

// Indices of the curve-type list.
inline constexpr int kCompressIndex = 0;
inline constexpr int kTensileIndex = 1;

// The side shown for a curve-type index; none for any index but those two
// (nothing is drawn or picked then).
inline std::optional<Side> shownside(int curvetype) {
    if (curvetype == kCompressIndex) return Side::Compression;
    if (curvetype == kTensileIndex) return Side::Tension;
    return std::nullopt;
}

}  // namespace orlith
