// SPDX-License-Identifier: MIT
#include "cli/results.h"

#include <QFile>
#include <cmath>
#include <cstdio>

#include "model/abaqus.h"
#include "model/backbone.h"
#include "model/confinement.h"
#include "model/curves.h"
#include "model/designcodes.h"
#include "model/energy.h"
#include "model/export.h"
#include "model/faults.h"
#include "model/filewriter.h"
#include "model/fit.h"
#include "model/inputs.h"
#include "model/jsontext.h"
#include "model/numbertext.h"
#include "model/opensees.h"
#include "model/outputs.h"
#include "model/outputtable.h"
#include "model/report.h"
#include "model/sides.h"
#include "model/warnings.h"
#include "project/projectfile.h"

namespace orlith::cli {

namespace {

std::string codename(DesignCode code) {
    return std::string(designcodeinfo(code).key);
}

std::string number(double value) {
    return shortesttext(value);
}

// Each warning of a model on standard error, after the inputs it is for; the
// exit status stays as it is.
void warn(const Model& m) {
    for (const Warning& w : warnings(m))
        std::fprintf(stderr, "orlith-concrete-cli: warning: %s: %s\n",
                     inputsname(curveinputs(m)).c_str(), w.text.c_str());
}

// J as a number JSON and CSV can hold. A J beyond the double range says that
// the fit's numbers have overflowed; no finite text could stand for it, and a
// null would pass it on unremarked, so the calculation fails instead.
std::string misfitnumber(long double misfit, Side side) {
    const double value = static_cast<double>(misfit);
    if (!std::isfinite(value))
        throw Failure(std::string("The ") + sidename(side) +
                      " backbone's misfit J is beyond the range of a double");
    return number(value);
}

// The curves of one set of inputs.
Model curvesfor(const Request& request, const InputSet& inputs) {
    Model model = curvesfrom(inputs.values);
    // A project's backbones as they were saved, for these curves.
    if (inputs.saved && !request.refit) {
        setbackbones(model, *inputs.saved);
        markbackbone(model);
    }
    return model;
}

// The backbones fit gives: a project's as saved, or else the best fit.
void backbonesfor(Model& m) {
    if (!m.backbonefor) fitbothsides(m);
}

// The project that fit --save-project writes: the inputs as given and the
// backbones fit gave.
Project projectof(const Request& request, const InputSet& inputs, const Model& m) {
    Project p;
    p.code = request.code;
    p.shown = request.shown;
    p.classname = inputs.values.classname;
    p.fc = inputs.fctext;
    p.ft = inputs.fttext;
    p.ec = inputs.ectext;
    if (request.confinement.enabled)
        p.confinement = ConfinementTexts{
            shortesttext(request.confinement.rhos), shortesttext(request.confinement.fyh),
            shortesttext(request.confinement.ke), shortesttext(request.confinement.epssu)};
    p.compoint = m.compoint;
    p.tenpoint = m.tenpoint;
    return p;
}

// The energy factors and unloading stiffness ratios of the compression
// points, by point; null when the inputs give none (no modulus with 2002).
std::string energyfields(const Model& m) {
    EnergyFactors f;
    try {
        f = energyfactors(m);
    } catch (const Failure&) {
        return ",\n   \"energy_factors\": null, \"unloading_stiffness_ratios\": null";
    }
    std::string factors, ratios;
    for (std::size_t k = 0; k < f.size(); ++k) {
        const std::string sep = k ? ", " : "";
        factors += sep + "\"" + kPointNames[k] + "\": " + number(f[k].factor);
        ratios += sep + "\"" + kPointNames[k] + "\": " + number(f[k].stiffnessratio);
    }
    return ",\n   \"energy_factors\": {" + factors + "},\n   \"unloading_stiffness_ratios\": {" +
           ratios + "}";
}

std::string jsonclass(const InputSet& inputs) {
    return inputs.values.classname.empty() ? "null" : jsonquoted(inputs.values.classname);
}

// The warnings of a model as a JSON array's items; each also goes to
// standard error, naming the inputs.
std::string warningarray(const Model& m) {
    std::string items;
    for (const Warning& w : warnings(m)) items += (items.empty() ? "" : ", ") + jsonquoted(w.text);
    warn(m);
    return items;
}

// The confinement's inputs and derived values, when the curve is confined.
std::string confinement(const Model& m) {
    const auto values = confinementvalues(m);
    if (values.empty()) return "";
    std::string out = ",\n   \"confinement\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        out += std::string(first ? "" : ", ") + "\"" + key + "\": " + number(value);
        first = false;
    }
    return out + "}";
}

// What a command writes for its inputs: in CSV the header and each input's
// lines; in JSON an array of each input's object, which opens with its class
// and code.
template <typename Lines, typename Fields>
std::string perinput(const Request& request, const char* header, const Lines& lines,
                     const Fields& fields) {
    const bool csv = request.format == Format::Csv;
    std::string out = csv ? std::string(header) + "\n" : "[";
    bool first = true;
    for (const InputSet& inputs : request.inputs) {
        Model m = curvesfor(request, inputs);
        // CSV lines start with the class and the code.
        const std::string start = inputs.values.classname + "," + codename(request.code) + ",";
        if (csv) {
            out += lines(m, start);
            warn(m);
        } else {
            // In this order: the fields may fit the backbone the warnings are about.
            const std::string confined = confinement(m);
            const std::string computed = fields(m);
            const std::string warned = warningarray(m);
            out += std::string(first ? "\n" : ",\n") + "  {\"class\": " + jsonclass(inputs) +
                   ", \"code\": \"" + codename(request.code) + "\"" + confined + computed +
                   ",\n   \"warnings\": [" + warned + "]}";
        }
        first = false;
    }
    if (!csv) out += "\n]\n";
    return out;
}

std::string curves(const Request& request) {
    return perinput(
        request, "class,code,side,i,strain,stress",
        [](const Model& m, const std::string& start) {
            std::string lines;
            for (const Side side : kSides)
                for (int i = 0; i < kSamples; ++i)
                    lines += start + sidename(side) + "," + std::to_string(i + 1) + "," +
                             number(sidestrains(m, side)[i]) + "," +
                             number(sidestresses(m, side)[i]) + "\n";
            return lines;
        },
        [](const Model& m) {
            std::string fields;
            for (const Side side : kSides) {
                fields += ",\n   \"" + std::string(sidename(side)) + "\": [";
                for (int i = 0; i < kSamples; ++i)
                    fields += std::string(i ? ", " : "") + "{\"i\": " + std::to_string(i + 1) +
                              ", \"strain\": " + number(sidestrains(m, side)[i]) +
                              ", \"stress\": " + number(sidestresses(m, side)[i]) + "}";
                fields += "]";
            }
            return fields;
        });
}

std::string fits(const Request& request) {
    // The inputs' models are fitted where they are made into text.
    return perinput(
        request, "class,code,kind,side,item,strain,stress,value,text",
        [](Model& m, const std::string& start) {
            // The points and parameters as the report's CSV writes them.
            backbonesfor(m);
            return backbonelines(m, start, "\n");
        },
        [](Model& m) {
            backbonesfor(m);
            std::string fields = ",\n   \"backbone\": {";
            for (const Side side : kSides) {
                fields += std::string(side == Side::Compression ? "" : ", ") + "\"" +
                          sidename(side) + "\": [";
                for (std::size_t k = 0; k < 5; ++k)
                    fields += std::string(k ? ", " : "") + "{\"point\": \"" + kPointNames[k] +
                              "\", \"strain\": " + number(sidepoints(m, side)[k].strain) +
                              ", \"stress\": " + number(sidepoints(m, side)[k].stress) + "}";
                fields += "]";
            }
            fields += "},\n   \"J\": {";
            for (const Side side : kSides)
                fields += std::string(side == Side::Compression ? "" : ", ") + "\"" +
                          sidename(side) + "\": " +
                          misfitnumber(backbonemisfit(sidestrains(m, side), sidestresses(m, side),
                                                      sidepoints(m, side)),
                                       side);
            fields += "},\n   \"outputs\": [";
            bool first = true;
            outputparameters(m, ".", [&](int field, const std::string& text) {
                const OutputParameter& row = *outputforfield(field);
                fields += std::string(first ? "" : ",") +
                          "\n     {\"name\": " + jsonquoted(outputname(row)) +
                          ", \"field\": \"Edit" + std::to_string(field) +
                          "\", \"key\": " + jsonquoted(parameterkey(row)) +
                          ", \"value\": " + number(storedouble(parametervalue(m, row))) +
                          ", \"text\": " + jsonquoted(text) + "}";
                first = false;
            });
            return fields + "]" + energyfields(m);
        });
}

// The materials of every input, one after the other; nothing unless all of
// them can be written.
std::string materials(const Request& request) {
    const OpenSeesLanguage language =
        request.python ? OpenSeesLanguage::Python : OpenSeesLanguage::Tcl;
    std::string out = request.command == Command::OpenSees ? openseespreamble(language) : "";
    std::string refused;
    int tag = request.tag;
    for (const InputSet& inputs : request.inputs) {
        const Model m = curvesfor(request, inputs);
        warn(m);
        if (request.command == Command::OpenSees) {
            out += openseesmaterial(m, inputs.values.classname, tag++, language);
            continue;
        }
        const std::vector<PlasticStrainBreak> breaks =
            plasticstrainbreaks(cdptables(m, request.cdp.damage), m.ec);
        if (!breaks.empty() && !request.force) {
            refused += materialname(m, inputs.values.classname) + ":\n" + describebreaks(breaks);
            continue;
        }
        out += (out.empty() ? "" : "**\n") +
               abaqusmaterial(m,
                              {inputs.values.classname,
                               std::string("Orlith concrete ") + ORLITH_VERSION, request.date},
                              request.cdp, request.force);
    }
    if (!refused.empty())
        throw CalculationError{
            "plastic strains that are negative or fall, which Abaqus refuses (--force writes "
            "them all the same):\n" +
            refused.substr(0, refused.size() - 1)};
    return out;
}

// What a command writes to the file of -o, if it has one, or else to
// standard output.
std::string tofile(const Request& request, const std::string& bytes) {
    if (!request.output) return bytes;
    try {
        writefile(*request.output, bytes);
    } catch (const WriteError& error) {
        throw CalculationError{error.described()};
    }
    return "";
}

}  // namespace

std::string run(const Request& request) {
    try {
        switch (request.command) {
            case Command::Curves:
                return curves(request);
            case Command::Fit: {
                const std::string out = fits(request);
                if (request.saveproject) {
                    Model m = curvesfor(request, request.inputs.front());
                    backbonesfor(m);
                    writeprojectfile(QString::fromStdString(*request.saveproject),
                                     projectof(request, request.inputs.front(), m),
                                     std::string("Orlith concrete ") + ORLITH_VERSION);
                }
                return out;
            }
            case Command::Comp: {
                const Model m = curvesfor(request, request.inputs.front());
                warn(m);
                return tofile(request, comptext(m, "."));
            }
            case Command::Abaqus:
            case Command::OpenSees:
                return tofile(request, materials(request));
        }
    } catch (const Failure& failure) {
        throw CalculationError{failure.message()};
    }
    return "";
}

}  // namespace orlith::cli
