// SPDX-License-Identifier: MIT
#include "cli/steelresults.h"

#include "cli/results.h"
#include "model/common/jsontext.h"
#include "model/common/numbertext.h"
#include "model/handover/opensees.h"
#include "model/handover/steelfiles.h"

namespace orlith::cli {

namespace {

std::string number(double value) {
    return shortesttext(value);
}

// The backbone's values by name, stresses in the units: E, fy, eps_y,
// eps_uy, fu, eps_u.
struct BackboneValue {
    const char* key;
    double value;
    bool stress;
};
std::vector<BackboneValue> backbonevalues(const SteelCurve& c) {
    return {{"E", c.es, true},          {"fy", c.fy, true},  {"eps_y", c.epsy, false},
            {"eps_uy", c.epsuy, false}, {"fu", c.fst, true}, {"eps_u", c.epsu, false}};
}

std::string curves(const Request& request) {
    const UnitSystem units = request.units.system;
    const auto stress = [units](double nmm2) { return number(stressin(units, nmm2)); };
    const bool csv = request.format == Format::Csv;
    std::string out = csv ? steelcsvheader(units) : "[";
    bool first = true;
    for (const SteelInputs& in : request.steel) {
        const SteelCurve c = steelcurve(in);
        const std::vector<SteelPoint> points = steelpoints(c);
        const std::string basis(basisinfo(in.basis.basis).key);
        if (csv) {
            out += steelcsvlines(in, c, units);
            continue;
        }
        const SteelSymbols symbols = steelsymbols(in.basis.basis);
        out += std::string(first ? "\n" : ",\n") +
               "  {\"grade\": " + (in.grade.empty() ? std::string("null") : jsonquoted(in.grade)) +
               ", \"code\": \"2010\", \"units\": " + jsonquoted(unitfacts(units).name) +
               ", \"basis\": " + jsonquoted(basis) +
               (in.basis.basis == StrengthBasis::Mean && in.basis.cov > 0
                    ? ", \"cov\": " + number(in.basis.cov)
                    : "") +
               ",\n   \"fy_r\": {\"symbol\": " + jsonquoted(symbols.fy) +
               ", \"value\": " + stress(c.fy) +
               "}, \"fst_r\": {\"symbol\": " + jsonquoted(symbols.fst) +
               ", \"value\": " + stress(c.fst) + "}";
        out += ",\n   \"backbone\": {";
        bool firstvalue = true;
        for (const BackboneValue& v : backbonevalues(c)) {
            out += std::string(firstvalue ? "" : ", ") + "\"" + v.key +
                   "\": " + (v.stress ? stress(v.value) : number(v.value));
            firstvalue = false;
        }
        // The same curve in compression, with the signs turned.
        out += "}, \"symmetric\": true,\n   \"curve\": [";
        for (std::size_t i = 0; i < points.size(); ++i)
            out += std::string(i ? ", " : "") + "{\"i\": " + std::to_string(i + 1) +
                   ", \"strain\": " + number(points[i].strain) +
                   ", \"stress\": " + stress(points[i].stress) + "}";
        out += "]}";
        first = false;
    }
    if (!csv) out += "\n]\n";
    return out;
}

// Every steel's material, one after the other: OpenSees tags one up from
// --tag.
std::string materials(const Request& request) {
    const OpenSeesLanguage language =
        request.python ? OpenSeesLanguage::Python : OpenSeesLanguage::Tcl;
    std::string out = request.command == Command::OpenSees ? openseespreamble(language) : "";
    int tag = request.tag;
    for (const SteelInputs& in : request.steel) {
        const SteelCurve c = steelcurve(in);
        if (request.command == Command::OpenSees) {
            out += openseessteel(in, c, request.steelmodel, tag++, language, request.units.system);
            continue;
        }
        out += (out.empty() ? "" : "**\n") +
               abaqussteel(in, c, std::string("Orlith concrete ") + ORLITH_VERSION, request.date,
                           request.units);
    }
    return out;
}

}  // namespace

std::string steelresults(const Request& request) {
    if (request.command == Command::Steel) return curves(request);
    return tofile(request, materials(request));
}

}  // namespace orlith::cli
