#include "chart/dragging.h"

#include "chart/drawing.h"
#include "model/backbone.h"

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
    const auto testside = [&](int first) {
        for (int n = first; n < first + 5; ++n)
            if (inmarker(topixel(scales, size, point(model, n)), x, y)) drag.dragpoint = n;
    };
    if (curvetype == kCompressIndex) testside(1);
    if (curvetype == kTensileIndex) testside(6);
}

namespace {

void placepoint(const DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
                std::int64_t x, std::int64_t y) {
    StrainStress& p = point(model, drag.dragpoint);
    p.strain = pixeltostrain(scales, size, x);
    p.stress = pixeltostress(scales, size, y);
}

}  // namespace

void movestep(const DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
              std::int64_t x, std::int64_t y, const std::function<void()>& redraw) {
    if (drag.dragpoint == 0) return;
    placepoint(drag, model, scales, size, x, y);
    pairstress(model, drag.dragpoint);
    redraw();
}

void releasestep(DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
                 std::int64_t x, std::int64_t y, const std::function<void()>& redraw) {
    if (drag.dragpoint == 0) return;
    placepoint(drag, model, scales, size, x, y);
    redraw();
    drag.dragpoint = 0;
}

}  // namespace orlith
