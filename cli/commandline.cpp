// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include <QFile>
#include <limits>
#include <string_view>

#include "model/confinement.h"
#include "model/designcodes.h"
#include "model/faults.h"
#include "model/numbertext.h"
#include "model/presets.h"
#include "project/projectfile.h"

namespace orlith::cli {

namespace {

// A number of the command line: read with "." whatever the locale, stored as
// a double.
double number(const QString& text) {
    long double value;
    try {
        value = parsenumber(text.toStdString(), ".");
    } catch (const ConversionError& e) {
        throw UsageError{e.message()};
    }
    try {
        return storedouble(value);
    } catch (const Failure& e) {
        throw CalculationError{e.message()};
    }
}

InputSet preset(const ClassPreset& p, DesignCode code) {
    return {classinputs(p, code), std::string(p.fc), std::string(p.ft), std::string(p.modulus),
            std::nullopt};
}

// The inputs of a project file; the file's own faults are the calculation's
// (exit status 1), with the file named.
void readproject(const QString& path, Request& request) {
    Project p;
    InputSet inputs;
    try {
        p = readprojectfile(path);
        inputs.values = projectinputs(p, path);
    } catch (const ProjectError& e) {
        throw CalculationError{e.message()};
    }
    request.code = p.code;
    request.shown = p.shown;
    request.confinement = inputs.values.confinement;
    inputs.fctext = p.fc;
    inputs.fttext = p.ft;
    inputs.ectext = p.ec;
    inputs.saved = Backbones{p.compoint, p.tenpoint, std::nullopt};
    request.inputs.push_back(inputs);
}

// The confinement options: all or none with --confined.
Confinement readconfinement(const QCommandLineParser& parser, DesignCode code, bool typed) {
    Confinement c;
    c.enabled = parser.isSet("confined");
    if (!c.enabled) {
        for (const char* option : {"rho-s", "fyh", "hoop", "ke", "eps-su"})
            if (parser.isSet(option))
                throw UsageError{"--" + std::string(option) + " goes with --confined"};
        return c;
    }
    if (!parser.isSet("rho-s")) throw UsageError{"--confined needs --rho-s"};
    if (parser.isSet("fyh") == parser.isSet("hoop"))
        throw UsageError{"--confined needs --fyh or --hoop (one of them)"};
    // The curve reads the modulus with either code.
    if (typed && !designcodeinfo(code).readsmodulus && !parser.isSet("ec"))
        throw UsageError{"--confined needs --ec, the elastic modulus"};
    c.rhos = number(parser.value("rho-s"));
    if (parser.isSet("hoop")) {
        const QString name = parser.value("hoop");
        const HoopGrade* grade = nullptr;
        for (const HoopGrade& g : kHoopGrades)
            if (name.compare(QString::fromUtf8(g.name), Qt::CaseInsensitive) == 0) grade = &g;
        if (grade == nullptr)
            throw UsageError{"unknown hoop grade '" + name.toStdString() +
                             "'; use HPB300, HRB400 or HRB500"};
        c.fyh = number(QString::fromUtf8(grade->characteristic));
    } else {
        c.fyh = number(parser.value("fyh"));
    }
    if (parser.isSet("ke")) c.ke = number(parser.value("ke"));
    if (parser.isSet("eps-su")) c.epssu = number(parser.value("eps-su"));
    return c;
}

// The options of abaqus and opensees; each is refused with another command.
void readmaterialoptions(const QCommandLineParser& parser, Request& request) {
    const auto only = [&](Command command, const char* name,
                          std::initializer_list<const char*> options) {
        for (const char* option : options)
            if (parser.isSet(option) && request.command != command)
                throw UsageError{"--" + std::string(option) + " goes with " + name};
    };
    only(Command::Abaqus, "abaqus",
         {"damage", "dilation", "eccentricity", "fb0-fc0", "k", "viscosity", "poisson", "force"});
    only(Command::OpenSees, "opensees", {"tag", "python"});
    CdpOptions& o = request.cdp;
    if (parser.isSet("damage")) {
        const QString method = parser.value("damage");
        if (method == "energy") {
            o.damage = DamageMethod::Energy;
        } else if (method == "code") {
            o.damage = DamageMethod::Code;
        } else {
            throw UsageError{"unknown damage '" + method.toStdString() + "'; use energy or code"};
        }
    }
    const std::pair<const char*, double*> numbers[] = {
        {"dilation", &o.dilation},   {"eccentricity", &o.eccentricity},
        {"fb0-fc0", &o.fb0fc0},      {"k", &o.k},
        {"viscosity", &o.viscosity}, {"poisson", &o.poisson}};
    for (const auto& [option, value] : numbers)
        if (parser.isSet(option)) *value = number(parser.value(option));
    try {
        checkoptions(o);
    } catch (const MaterialError& e) {
        throw UsageError{e.message()};
    }
    request.force = parser.isSet("force");
    request.python = parser.isSet("python");
    if (parser.isSet("tag")) {
        bool ok = false;
        request.tag = parser.value("tag").toInt(&ok);
        if (!ok || request.tag < 1 || request.tag > std::numeric_limits<int>::max() - 13)
            throw UsageError{"--tag needs a whole number from 1, not '" +
                             parser.value("tag").toStdString() + "'"};
    }
}

}  // namespace

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "The uniaxial stress-strain curves of concrete by GB 50010, the best-fit backbone and its "
        "material parameters, and comp.txt, for scripts.\n\n"
        "Commands:\n"
        "  curves  the fifty samples of both curves (CSV unless --format json)\n"
        "  fit     the best-fit backbone of both sides, J and the fifteen parameters (JSON "
        "unless --format csv)\n"
        "  comp    the bytes of comp.txt (to standard output, or to the file of -o)\n"
        "  abaqus  an Abaqus material with concrete damaged plasticity (with --code 2010)\n"
        "  opensees  OpenSees's ConcreteD material, Tcl or --python (with --code 2010)");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", "curves, fit, comp, abaqus or opensees");
    parser.addOptions({
        {"code",
         QString::fromStdString("The design code: " + designcodekeys() + " (" +
                                std::string(kDesignCodes.front().key) + " by default)."),
         "edition", QString::fromStdString(std::string(kDesignCodes.front().key))},
        {"class", "A strength class, C15 to C80 (c30 too), or all fourteen: all.", "class"},
        {"fc", "Compressive strength in N/mm² (with --ft).", "number"},
        {"ft", "Tensile strength in N/mm² (with --fc).", "number"},
        {"ec",
         "Elastic modulus in N/mm² (with --fc and --ft; for 2010, --confined or fit's energy "
         "factors).",
         "number"},
        {"format", "csv or json.", "format"},
        {{"o", "output"}, "comp, abaqus, opensees: write to this file instead.", "file"},
        {"confined", "The compression curve of concrete confined by hoops (Mander's model)."},
        {"rho-s", "With --confined: the volumetric ratio of hoops, above 0 and at most 0.1.",
         "ratio"},
        {"fyh", "With --confined: the hoops' yield strength in N/mm².", "number"},
        {"hoop", "With --confined: the hoop grade, HPB300, HRB400 or HRB500, for --fyh.", "grade"},
        {"ke", "With --confined: the confinement effectiveness (default 0.75).", "number"},
        {"eps-su", "With --confined: the hoops' strain at maximum stress (default 0.09).",
         "number"},
        {"damage", "abaqus: the damage, energy (default) or code.", "method"},
        {"dilation", "abaqus: the dilation angle in degrees (default 30).", "number"},
        {"eccentricity", "abaqus: the flow potential eccentricity (default 0.1).", "number"},
        {"fb0-fc0", "abaqus: biaxial over uniaxial strength (default 1.16).", "number"},
        {"k", "abaqus: K, the yield surface's shape (default 0.6667).", "number"},
        {"viscosity", "abaqus: the viscosity parameter (default 0.0005).", "number"},
        {"poisson", "abaqus: Poisson's ratio (default 0.2).", "number"},
        {"force", "abaqus: write the material although rows break the plastic-strain check."},
        {"tag", "opensees: the first material's tag (default 1), one up for each class.", "number"},
        {"python", "opensees: an OpenSeesPy call instead of a Tcl line."},
        {"project", "fit, comp: the inputs and backbones of a project file (.orlith).", "file"},
        {"refit", "With --project: fit the backbones again instead of using the saved ones."},
        {"save-project", "fit: also save the inputs and fitted backbones as a project file.",
         "file"},
    });
}

Request readrequest(const QCommandLineParser& parser) {
    // Each option means one value; a second one would silently win.
    for (const QString& option : parser.optionNames())
        if (parser.values(option).size() > 1)
            throw UsageError{"option " + std::string(option.size() == 1 ? "-" : "--") +
                             option.toStdString() + " is given more than once"};
    Request request;
    const QStringList words = parser.positionalArguments();
    if (words.size() != 1)
        throw UsageError{"give one command: curves, fit, comp, abaqus or opensees"};
    const QString command = words.front();
    if (command == "curves") {
        request.command = Command::Curves;
    } else if (command == "fit") {
        request.command = Command::Fit;
    } else if (command == "comp") {
        request.command = Command::Comp;
    } else if (command == "abaqus") {
        request.command = Command::Abaqus;
    } else if (command == "opensees") {
        request.command = Command::OpenSees;
    } else {
        throw UsageError{"unknown command '" + command.toStdString() +
                         "'; use curves, fit, comp, abaqus or opensees"};
    }

    const std::string code = parser.value("code").toStdString();
    const std::optional<DesignCode> known = designcodeforkey(code);
    if (!known) throw UsageError{"unknown design code '" + code + "'; use " + designcodekeys()};
    request.code = *known;

    const bool material =
        request.command == Command::Abaqus || request.command == Command::OpenSees;
    if (material && request.code != DesignCode::GB2010)
        throw UsageError{command.toStdString() +
                         " writes a material of the GB 50010-2010 curves; give --code 2010"};
    readmaterialoptions(parser, request);

    request.format = request.command == Command::Fit ? Format::Json : Format::Csv;
    if (parser.isSet("format")) {
        if (request.command == Command::Comp)
            throw UsageError{"comp writes comp.txt's own format; --format does not apply"};
        if (material)
            throw UsageError{command.toStdString() +
                             " writes its program's own format; --format does not apply"};
        const QString format = parser.value("format");
        if (format == "csv") {
            request.format = Format::Csv;
        } else if (format == "json") {
            request.format = Format::Json;
        } else {
            throw UsageError{"unknown format '" + format.toStdString() + "'; use csv or json"};
        }
    }
    if (parser.isSet("output")) {
        if (request.command != Command::Comp && !material)
            throw UsageError{"-o goes with comp, abaqus and opensees"};
        request.output = parser.value("output").toStdString();
    }

    // A project gives the inputs: the options that give them do not go with it.
    if (parser.isSet("project")) {
        if (request.command != Command::Fit && request.command != Command::Comp)
            throw UsageError{"--project goes with fit and comp"};
        for (const char* option : {"class", "fc", "ft", "ec", "code", "confined", "rho-s", "fyh",
                                   "hoop", "ke", "eps-su", "save-project"})
            if (parser.isSet(option))
                throw UsageError{"--project gives the inputs; --" + std::string(option) +
                                 " does not go with it"};
        request.refit = parser.isSet("refit");
        if (request.refit && request.command != Command::Fit)
            throw UsageError{"--refit goes with fit"};
        request.project = parser.value("project").toStdString();
        readproject(parser.value("project"), request);
        return request;
    }
    if (parser.isSet("refit")) throw UsageError{"--refit goes with --project"};
    if (parser.isSet("save-project")) {
        if (request.command != Command::Fit) throw UsageError{"--save-project goes with fit"};
        request.saveproject = parser.value("save-project").toStdString();
    }

    const bool byclass = parser.isSet("class"), fc = parser.isSet("fc"), ft = parser.isSet("ft");
    if (byclass && (fc || ft || parser.isSet("ec")))
        throw UsageError{"give --class, or --fc and --ft (and --ec), not both"};
    if (byclass) {
        const QString name = parser.value("class");
        for (const ClassPreset& p : classpresets)
            if (name.compare("all", Qt::CaseInsensitive) == 0 ||
                name.compare(QString::fromUtf8(p.name), Qt::CaseInsensitive) == 0)
                request.inputs.push_back(preset(p, request.code));
        if (request.inputs.empty())
            throw UsageError{"unknown class '" + name.toStdString() + "'; use C15 to C80 or all"};
    } else {
        if (fc != ft) throw UsageError{fc ? "--fc needs --ft" : "--ft needs --fc"};
        if (!fc) throw UsageError{"give --class, or --fc and --ft"};
        const DesignCodeInfo& code = designcodeinfo(request.code);
        if (code.readsmodulus && !parser.isSet("ec"))
            throw UsageError{"--code " + std::string(code.key) +
                             " needs --ec, the elastic modulus"};
        InputSet inputs;
        inputs.values.code = request.code;
        inputs.values.fc = number(parser.value("fc"));
        inputs.values.ft = number(parser.value("ft"));
        inputs.fctext = parser.value("fc").toStdString();
        inputs.fttext = parser.value("ft").toStdString();
        inputs.ectext = parser.value("ec").toStdString();
        // The 2002 curves do not read the modulus: a script that gives one
        // would believe it counted.
        if (parser.isSet("ec") && !code.readsmodulus && !parser.isSet("confined") &&
            request.command != Command::Fit)
            throw UsageError{"the " + std::string(code.key) +
                             " curves do not read the elastic modulus; --ec goes with --code 2010, "
                             "--confined or fit (for the energy factors)"};
        if (parser.isSet("ec")) inputs.values.ec = number(parser.value("ec"));
        request.inputs.push_back(inputs);
    }
    request.confinement = readconfinement(parser, request.code, fc);
    for (InputSet& inputs : request.inputs) inputs.values.confinement = request.confinement;
    if (request.command == Command::Comp && request.inputs.size() != 1)
        throw UsageError{"comp takes one class or one set of strengths"};
    if (request.saveproject && request.inputs.size() != 1)
        throw UsageError{"--save-project takes one class or one set of strengths"};
    return request;
}

std::string outputbytes(const QString& value, int argc, char** argv) {
#ifdef _WIN32
    // Windows names are UTF-16, which Qt read whole from the command line;
    // the writer takes them as UTF-8. The narrow arguments are in the ANSI
    // code page and could not carry every name.
    (void)argc;
    (void)argv;
    return value.toStdString();
#endif
    std::string found;
    bool seen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        std::string_view candidate;
        if ((argument == "-o" || argument == "--output") && i + 1 < argc) {
            candidate = argv[++i];
        } else if (argument.starts_with("--output=")) {
            candidate = argument.substr(9);
        } else if (argument.starts_with("-o")) {
            candidate = argument.substr(2);
        } else {
            continue;
        }
        if (QFile::decodeName(QByteArray(candidate.data(), candidate.size())) == value) {
            found = candidate;
            seen = true;
        }
    }
    return seen ? found : QFile::encodeName(value).toStdString();
}

}  // namespace orlith::cli
