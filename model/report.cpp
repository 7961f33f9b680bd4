// SPDX-License-Identifier: MIT
#include "model/report.h"

#include "model/numbertext.h"
#include "model/outputs.h"
#include "model/outputtable.h"
#include "model/warnings.h"

namespace orlith {

namespace {

// A field as CSV has it: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line end.
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

const char* sidename(Side side) {
    return side == Side::Compression ? "compression" : "tension";
}

}  // namespace

namespace {

// Writes one line of the layout.
class Lines {
  public:
    Lines(std::string& out, std::string_view prefix, std::string_view end)
        : out_(out), prefix_(prefix), end_(end) {}
    void operator()(const char* kind, Side side, const std::string& item, const std::string& strain,
                    const std::string& stress, const std::string& text) {
        out_ += std::string(prefix_) + kind + "," + sidename(side) + "," + field(item) + "," +
                strain + "," + stress + "," + field(text) + std::string(end_);
    }

  private:
    std::string& out_;
    std::string_view prefix_, end_;
};

void pointsandparameters(const Model& model, Lines& line) {
    for (const Side side : {Side::Compression, Side::Tension}) {
        const Backbone& points = side == Side::Compression ? model.compoint : model.tenpoint;
        const char* names[] = {"Y", "U", "L", "R", "X"};
        for (std::size_t i = 0; i < points.size(); ++i)
            line("point", side, names[i], shortesttext(points[i].strain),
                 shortesttext(points[i].stress), "");
    }
    outputparameters(model, ".", [&](int number, const std::string& text) {
        const OutputParameter& p = *outputforfield(number);
        line("parameter", p.side, outputname(p), "", "", text);
    });
}

}  // namespace

std::string backbonelines(const Model& model, std::string_view prefix, std::string_view end) {
    std::string out;
    Lines line(out, prefix, end);
    pointsandparameters(model, line);
    return out;
}

std::string reportcsv(const Model& model) {
    std::string csv = "kind,side,item,strain,stress,text\r\n";
    Lines line(csv, "", "\r\n");
    for (const Side side : {Side::Compression, Side::Tension}) {
        const Samples& strains = side == Side::Compression ? model.comstrain : model.tenstrain;
        const Samples& stresses = side == Side::Compression ? model.comstress : model.tenstress;
        for (int i = 0; i < kSamples; ++i)
            line("sample", side, std::to_string(i + 1), shortesttext(strains[i]),
                 shortesttext(stresses[i]), "");
    }
    if (model.confined.active) {
        // The confined curve's inputs and values, the numbers as texts.
        const Confinement& c = model.confinement;
        const ConfinedCurve& v = model.confined;
        const std::pair<const char*, double> values[] = {
            {"rho_s", c.rhos}, {"fyh", c.fyh},      {"ke", c.ke}, {"eps_su", c.epssu},
            {"fco", v.fco},    {"eps_co", v.epsco}, {"ec", v.ec}, {"fl", v.fl},
            {"fcc", v.fcc},    {"eps_cc", v.epscc}, {"r", v.r},   {"eps_cu", v.epscu}};
        for (const auto& [item, value] : values)
            line("confinement", Side::Compression, item, "", "", shortesttext(value));
    }
    pointsandparameters(model, line);
    // What the sheet must not claim without a word.
    const std::vector<Warning> list = warnings(model);
    for (std::size_t i = 0; i < list.size(); ++i)
        csv += "warning,," + std::to_string(i + 1) + ",,," + field(list[i].text) + "\r\n";
    return csv;
}

}  // namespace orlith
