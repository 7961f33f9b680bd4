// SPDX-License-Identifier: MIT
// Where strains and stresses lie on the chart image, and back: the fixed lines
// of the chart for an image of W x H pixels, and the mapping through the scales
// of the chart drawn last. Everything is evaluated in extended precision and
// each pixel coordinate is one rounding of its whole expression (ties to even).
#pragma once

#include <array>
#include <cstdint>

#include "model/concrete/model.h"

namespace orlith {

// Pixels per unit strain and per N/mm^2 of the chart drawn last; zero before
// the first drawing.
struct ChartScales {
    double xscale = 0.0;
    double yscale = 0.0;
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

// A pixel as the rounding gives it; the canvas takes the low 32 bits.
struct Pixel {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const Pixel&) const = default;
};

struct ChartGeometry {
    int left, right, bottom, top;  // the frame; (left, bottom) is the origin
    std::array<int, 5> gridx;      // vertical grid lines 1..5
    std::array<int, 5> gridy;      // horizontal grid lines 1..5
    int labeltop;                  // top edge of the strain labels
    int labelleft;                 // left edge of the stress labels
};

ChartGeometry chartgeometry(ImageSize size);

Pixel topixel(const ChartScales& scales, ImageSize size, StrainStress value);

// The two halves of frompixel: a drag stores the strain before it computes
// the stress. A zero scale faults as a division does.
double pixeltostrain(const ChartScales& scales, ImageSize size, std::int64_t x);
double pixeltostress(const ChartScales& scales, ImageSize size, std::int64_t y);
StrainStress frompixel(const ChartScales& scales, ImageSize size, std::int64_t x, std::int64_t y);

// The low 32 bits of a pixel coordinate, as the canvas receives it.
inline int canvascoordinate(std::int64_t v) {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace orlith
