// SPDX-License-Identifier: MIT
// The drawing surface the chart is drawn on: exactly the operations the chart
// needs, with these pixel conventions.
//  - The pen is solid and one pixel wide; it draws lines and outlines.
//  - The brush is solid; it fills rectangles and ellipses and is the
//    background of text.
//  - rectangle covers columns x1..x2-1 and rows y1..y2-1, filled with the
//    brush, its outermost ring of pixels drawn with the pen.
//  - ellipse is inscribed in the same kind of box, filled and outlined.
//  - lineto draws from the current position up to, but not including, its end
//    point, which becomes the current position.
//  - textout draws the text opaque on the brush colour, the top-left corner of
//    its character cells at (x, y).
// Whatever falls outside the surface is clipped.
#pragma once

#include <cstdint>
#include <string_view>

namespace orlith {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};

class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void setpen(Rgb colour) = 0;
    virtual void setbrush(Rgb colour) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void moveto(int x, int y) = 0;
    virtual void lineto(int x, int y) = 0;
    virtual void textout(int x, int y, std::string_view text) = 0;
};

}  // namespace orlith
