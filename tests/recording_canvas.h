// SPDX-License-Identifier: MIT
// A canvas that writes down every operation as a line of text, for tests of
// what the chart draws.
#pragma once

#include <string>
#include <vector>

#include "chart/canvas.h"

namespace orlith {

class RecordingCanvas : public Canvas {
  public:
    std::vector<std::string> ops;

    void setpen(Rgb c) override { ops.push_back("pen " + colour(c)); }
    void setbrush(Rgb c) override { ops.push_back("brush " + colour(c)); }
    void rectangle(int x1, int y1, int x2, int y2) override {
        ops.push_back("rect" + box(x1, y1, x2, y2));
    }
    void ellipse(int x1, int y1, int x2, int y2) override {
        ops.push_back("ellipse" + box(x1, y1, x2, y2));
    }
    void moveto(int x, int y) override { ops.push_back("moveto " + at(x, y)); }
    void lineto(int x, int y) override { ops.push_back("lineto " + at(x, y)); }
    void textout(int x, int y, std::string_view text) override {
        ops.push_back("text " + at(x, y) + " " + std::string(text));
    }

  private:
    static std::string colour(Rgb c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string box(int x1, int y1, int x2, int y2) {
        return " " + at(x1, y1) + " " + at(x2, y2);
    }
};

}  // namespace orlith
