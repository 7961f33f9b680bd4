// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include <QFile>
#include <string_view>

#include "model/faults.h"
#include "model/numbertext.h"
#include "model/presets.h"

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

Inputs preset(const ClassPreset& p) {
    const auto value = [](std::string_view text) { return number(QString::fromUtf8(text)); };
    return {std::string(p.name), value(p.fc), value(p.ft), value(p.modulus)};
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
        "  comp    the bytes of comp.txt (to standard output, or to the file of -o)");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", "curves, fit or comp");
    parser.addOptions({
        {"code", "The design code: 2002 (default) or 2010.", "edition", "2002"},
        {"class", "A strength class, C15 to C80, or all fourteen: all.", "class"},
        {"fc", "Compressive strength in N/mm² (with --ft).", "number"},
        {"ft", "Tensile strength in N/mm² (with --fc).", "number"},
        {"ec", "Elastic modulus in N/mm² (with --fc and --ft; needed for 2010).", "number"},
        {"format", "csv or json.", "format"},
        {{"o", "output"}, "comp: write comp.txt's bytes to this file instead.", "file"},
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
    if (words.size() != 1) throw UsageError{"give one command: curves, fit or comp"};
    const QString command = words.front();
    if (command == "curves") {
        request.command = Command::Curves;
    } else if (command == "fit") {
        request.command = Command::Fit;
    } else if (command == "comp") {
        request.command = Command::Comp;
    } else {
        throw UsageError{"unknown command '" + command.toStdString() +
                         "'; use curves, fit or comp"};
    }

    const QString code = parser.value("code");
    if (code == "2002") {
        request.code = DesignCode::GB2002;
    } else if (code == "2010") {
        request.code = DesignCode::GB2010;
    } else {
        throw UsageError{"unknown design code '" + code.toStdString() + "'; use 2002 or 2010"};
    }

    request.format = request.command == Command::Fit ? Format::Json : Format::Csv;
    if (parser.isSet("format")) {
        if (request.command == Command::Comp)
            throw UsageError{"comp writes comp.txt's own format; --format does not apply"};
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
        if (request.command != Command::Comp) throw UsageError{"-o goes with comp only"};
        request.output = parser.value("output").toStdString();
    }

    const bool byclass = parser.isSet("class"), fc = parser.isSet("fc"), ft = parser.isSet("ft");
    if (byclass && (fc || ft || parser.isSet("ec")))
        throw UsageError{"give --class, or --fc and --ft (and --ec), not both"};
    if (byclass) {
        const QString name = parser.value("class");
        for (const ClassPreset& p : classpresets)
            if (name == "all" || name == QString::fromUtf8(p.name))
                request.inputs.push_back(preset(p));
        if (request.inputs.empty())
            throw UsageError{"unknown class '" + name.toStdString() + "'; use C15 to C80 or all"};
    } else {
        if (fc != ft) throw UsageError{fc ? "--fc needs --ft" : "--ft needs --fc"};
        if (!fc) throw UsageError{"give --class, or --fc and --ft"};
        if (request.code == DesignCode::GB2010 && !parser.isSet("ec"))
            throw UsageError{"--code 2010 needs --ec, the elastic modulus"};
        Inputs inputs;
        inputs.fc = number(parser.value("fc"));
        inputs.ft = number(parser.value("ft"));
        // Accepted and unused with 2002, as the window does not read its
        // modulus field then.
        if (parser.isSet("ec")) inputs.ec = number(parser.value("ec"));
        request.inputs.push_back(inputs);
    }
    if (request.command == Command::Comp && request.inputs.size() != 1)
        throw UsageError{"comp takes one class or one set of strengths"};
    return request;
}

std::string outputbytes(const QString& value, int argc, char** argv) {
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
