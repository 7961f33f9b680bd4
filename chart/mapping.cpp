// SPDX-License-Identifier: MIT
#include "chart/mapping.h"

#include "model/common/faults.h"

namespace orlith {

namespace {

using Real = long double;

int rnd(Real v) {
    return canvascoordinate(roundinteger(v));
}

}  // namespace

ChartGeometry chartgeometry(ImageSize size) {
    const Real w = size.width;
    const Real h = size.height;
    ChartGeometry g{};
    g.left = rnd(w * 0.1L);
    g.right = rnd(w * 0.9L);
    g.bottom = rnd(h * 0.9L);
    g.top = rnd(h * 0.1L);
    for (int i = 1; i <= 5; ++i) {
        g.gridx[i - 1] = rnd((w * 0.16L) * i + w * 0.1L);
        g.gridy[i - 1] = rnd(h * 0.9L - (h * 0.16L) * i);
    }
    g.labeltop = rnd(h * 0.91L);
    g.labelleft = 5;
    return g;
}

Pixel topixel(const ChartScales& scales, ImageSize size, StrainStress value) {
    const Real w = size.width;
    const Real h = size.height;
    return {roundinteger(static_cast<Real>(scales.xscale) * value.strain + w * 0.1L),
            roundinteger(h * 0.9L - static_cast<Real>(scales.yscale) * value.stress)};
}

double pixeltostrain(const ChartScales& scales, ImageSize size, std::int64_t x) {
    return storedouble(divide(static_cast<Real>(x) - size.width * 0.1L, scales.xscale));
}

double pixeltostress(const ChartScales& scales, ImageSize size, std::int64_t y) {
    return storedouble(divide(size.height * 0.9L - static_cast<Real>(y), scales.yscale));
}

StrainStress frompixel(const ChartScales& scales, ImageSize size, std::int64_t x, std::int64_t y) {
    const double strain = pixeltostrain(scales, size, x);
    return {strain, pixeltostress(scales, size, y)};
}

}  // namespace orlith
