// SPDX-License-Identifier: MIT
// Dragging backbone points with the mouse: the press picks the point under the
// pointer, every move puts it under the pointer and gives its partner its
// stress, the release puts it at the release position and ends the drag.
#pragma once

#include <cstdint>
#include <functional>

#include "chart/mapping.h"
#include "chart/side.h"
#include "model/concrete/model.h"

namespace orlith {

struct DragState {
    int dragpoint = 0;  // 0, or the number (1..10) of the point being dragged
};

// Whether the pointer lies in the marker box of a point drawn at pixel p.
bool inmarker(Pixel p, std::int64_t x, std::int64_t y);

// Press: ends any drag, then picks the highest-numbered point of the shown
// side whose marker box holds the pointer. Redraws nothing.
void pressstep(DragState& drag, const Model& model, const ChartScales& scales, ImageSize size,
               int curvetype, std::int64_t x, std::int64_t y);

// Move: with a point picked, stores frompixel(x, y) in it (strain first), pairs
// its partner's stress and redraws. A fault ends the drag before it is
// reported (what was stored before it stays), so that one failing step does
// not make every later pointer move fail again.
void movestep(DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
              std::int64_t x, std::int64_t y, const std::function<void()>& redraw);

// Release: with a point picked, stores frompixel(x, y) in it without pairing,
// redraws and ends the drag; a fault ends the drag too.
void releasestep(DragState& drag, Model& model, const ChartScales& scales, ImageSize size,
                 std::int64_t x, std::int64_t y, const std::function<void()>& redraw);

}  // namespace orlith
