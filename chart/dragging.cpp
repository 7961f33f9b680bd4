// SPDX-License-Identifier: MIT
#include "chart/dragging.h"

#include "chart/drawing.h"
#include "model/backbone/backbone.h"

namespace orlith {

bool inmarker(Pixel p, std::int64_t x, std::int64_t y) {
    // In 128 bits, so that a point far outside the image cannot overflow the
    // box arithmetic.
    const __int128 dx = static_cast<__int128>(x) - p.x;
    const __int128 dy = static_cast<__int128>(y) - p.y;
    return dx >= -kMarkerRadius && dx < kMarkerRadius && dy >= -kMarkerRadius && dy < kMarkerRadius;
}

void pressstep(DragState& drag, const Model& model, const ChartScales& scales, ImageSize size,
               int curvetype, std::int64_t x, std::int64_t y) {
    drag.dragpoint = 0;
    const std::optional<Side> side = shownside(curvetype);
    if (!side) return;
    const int first = firstpoint(*side);
    for (int n = first; n < first + 5; ++n)
        if (inmarker(topixel(scales, size, point(model, n)), x, y)) drag.dragpoint = n;
}

namespace {

void placepoint(const DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
                std::int64_t x, std::int64_t y) {
    StrainStress& p = point(model, drag.dragpoint);
    p.strain = pixeltostrain(scales, size, x);
    p.stress = pixeltostress(scales, size, y);
    markbackbone(model);
}

// Runs a step of an active drag; a fault in it ends the drag before it goes on
// to be reported.
template <typename Step>
void endonfault(DragState& drag, Step&& step) {
    try {
        step();
    } catch (...) {
        drag.dragpoint = 0;
        throw;
    }
}

}  // namespace

void movestep(DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
              std::int64_t x, std::int64_t y, const std::function<void()>& redraw) {
    if (drag.dragpoint == 0) return;
    endonfault(drag, [&] {
        placepoint(drag, model, scales, size, x, y);
        pairstress(model, drag.dragpoint);
        redraw();
    });
}

void releasestep(DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
                 std::int64_t x, std::int64_t y, const std::function<void()>& redraw) {
    if (drag.dragpoint == 0) return;
    endonfault(drag, [&] {
        placepoint(drag, model, scales, size, x, y);
        redraw();
    });
    drag.dragpoint = 0;
}

}  // namespace orlith
