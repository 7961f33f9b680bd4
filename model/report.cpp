// SPDX-License-Identifier: MIT
#include "model/report.h"

#include "model/backbone.h"
#include "model/confinement.h"
#include "model/curves.h"
#include "model/designcodes.h"
#include "model/energy.h"
#include "model/numbertext.h"
#include "model/outputs.h"
#include "model/outputtable.h"
#include "model/sides.h"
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

const char* sidename(std::optional<Side> side) {
    return side ? sidename(*side) : "";
}

std::string csvnumber(double value) {
    return shortesttext(value);
}

// Writes lines of the layout, each after a prefix and ended as asked.
class Lines {
  public:
    Lines(std::string& out, std::string_view prefix, std::string_view end)
        : out_(out), prefix_(prefix), end_(end) {}
    void operator()(const char* kind, std::optional<Side> side, const std::string& item,
                    const std::string& strain, const std::string& stress, const std::string& value,
                    const std::string& text) {
        out_ += std::string(prefix_) + kind + "," + sidename(side) + "," + field(item) + "," +
                strain + "," + stress + "," + value + "," + field(text) + std::string(end_);
    }

  private:
    std::string& out_;
    std::string_view prefix_, end_;
};

void pointsandparameters(const Model& model, Lines& line) {
    for (const Side side : {Side::Compression, Side::Tension}) {
        const Backbone& points = sidepoints(model, side);
        for (std::size_t i = 0; i < points.size(); ++i)
            line("point", side, kPointNames[i], csvnumber(points[i].strain),
                 csvnumber(points[i].stress), "", "");
    }
    outputparameters(model, ".", [&](int field, const std::string& text) {
        const OutputParameter& p = *outputforfield(field);
        line("parameter", p.side, outputname(p), "", "",
             csvnumber(storedouble(parametervalue(model, p))), text);
    });
    // The hysteresis data of the compression points, when the inputs give
    // them (a modulus is needed).
    EnergyFactors f;
    try {
        f = energyfactors(model);
    } catch (const Failure&) {
        return;
    }
    for (std::size_t k = 0; k < f.size(); ++k)
        line("energy_factor", Side::Compression, kPointNames[k], "", "", csvnumber(f[k].factor),
             outputtext(f[k].factor, "."));
    for (std::size_t k = 0; k < f.size(); ++k)
        line("unloading_stiffness_ratio", Side::Compression, kPointNames[k], "", "",
             csvnumber(f[k].stiffnessratio), "");
}

// The inputs of the curves and the coefficients their formulas took.
void inputsandcoefficients(const Model& model, Lines& line) {
    const CurveInputs inputs = curveinputs(model);
    const std::string name = inputsname(inputs);
    if (name.starts_with('C')) line("input", std::nullopt, "class", "", "", "", name);
    const bool twentyten = model.designcode == DesignCode::GB2010;
    line("input", std::nullopt, "code", "", "", "",
         std::string(designcodeinfo(model.designcode).title));
    line("input", std::nullopt, "fc", "", "", csvnumber(model.compeak), "");
    line("input", std::nullopt, "ft", "", "", csvnumber(model.ft), "");
    // The modulus where the curves read it; with 2002, where only the energy
    // factors do, so that the sheet's data says what they were worked from.
    if (inputs.ec != 0 || model.ec != 0)
        line("input", std::nullopt, "ec", "", "", csvnumber(model.ec),
             inputs.ec != 0 ? "" : "energy factors only");
    // The coefficients again, from the stored strengths.
    CurveParameters k;
    try {
        k = curveparameters(model);
    } catch (const Failure&) {
        return;  // curves that fault have no coefficients to give
    }
    const std::pair<const char*, double> twentytens[] = {{"eps_c_r", model.epsc},
                                                         {"alpha_c", k.alphac},
                                                         {"n", k.n},
                                                         {"eps_t_r", model.epst},
                                                         {"alpha_t", k.alphat}};
    const std::pair<const char*, double> twothousandtwos[] = {{"eps_c", model.epsc},
                                                              {"alpha_a", k.alphaa},
                                                              {"alpha_d", k.alphad},
                                                              {"eps_t", model.epst},
                                                              {"alpha_t", k.alphat}};
    for (const auto& [item, value] : twentyten ? twentytens : twothousandtwos)
        line("coefficient", std::nullopt, item, "", "", csvnumber(value), "");
    // The confined curve's inputs and values.
    for (const auto& [item, value] : confinementvalues(model))
        line("confinement", Side::Compression, item, "", "", csvnumber(value), "");
}

}  // namespace

std::string backbonelines(const Model& model, std::string_view prefix, std::string_view end) {
    std::string out;
    Lines line(out, prefix, end);
    pointsandparameters(model, line);
    return out;
}

std::string reportcsv(const Model& model) {
    std::string csv = "kind,side,item,strain,stress,value,text\r\n";
    Lines line(csv, "", "\r\n");
    inputsandcoefficients(model, line);
    for (const Side side : {Side::Compression, Side::Tension}) {
        const Samples& strains = sidestrains(model, side);
        const Samples& stresses = sidestresses(model, side);
        for (int i = 0; i < kSamples; ++i)
            line("sample", side, std::to_string(i + 1), csvnumber(strains[i]),
                 csvnumber(stresses[i]), "", "");
    }
    pointsandparameters(model, line);
    // What the sheet must not claim without a word.
    const std::vector<Warning> list = warnings(model);
    for (std::size_t i = 0; i < list.size(); ++i)
        line("warning", std::nullopt, std::to_string(i + 1), "", "", "", list[i].text);
    return csv;
}

}  // namespace orlith
