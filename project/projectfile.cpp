// SPDX-License-Identifier: MIT
#include "project/projectfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "model/designcodes.h"
#include "model/filewriter.h"
#include "model/jsontext.h"
#include "model/numbertext.h"
#include "model/sides.h"
#include "project/systemnames.h"

namespace orlith {

namespace {

// A backbone number: the shortest text that reads back to the double; a
// negative zero as the text "-0", since JSON readers (Qt's among them) read
// -0 and -0.0 as 0.
std::string backbonenumber(double value) {
    if (value == 0 && std::signbit(value)) return "\"-0\"";
    return shortesttext(value);
}

// Reads the fields of one JSON object, each failure naming the field's path.
class Reader {
  public:
    Reader(const QString& name) : name_(name.toStdString()) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw ProjectError((name_.empty() ? "" : name_ + ": ") + what);
    }

    QJsonValue field(const QJsonObject& object, const char* key, const std::string& path) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) fail("the field " + path + " is missing");
        return value;
    }
    std::string text(const QJsonObject& object, const char* key, const std::string& path) const {
        const QJsonValue value = field(object, key, path);
        if (!value.isString()) fail("the field " + path + " is not a text");
        return value.toString().toStdString();
    }
    // An input text, which must read as a number with ".".
    std::string numbertext(const QJsonObject& object, const char* key,
                           const std::string& path) const {
        const std::string value = text(object, key, path);
        try {
            parsenumber(value, ".");
        } catch (const Failure&) {
            fail("the field " + path + " (\"" + value + "\") is not a number");
        }
        return value;
    }
    QJsonObject object(const QJsonObject& parent, const char* key, const std::string& path) const {
        const QJsonValue value = field(parent, key, path);
        if (!value.isObject()) fail("the field " + path + " is not an object");
        return value.toObject();
    }
    double number(const QJsonObject& object, const char* key, const std::string& path) const {
        const QJsonValue value = field(object, key, path);
        if (value.isString() && value.toString() == "-0") return -0.0;
        if (!value.isDouble()) fail("the field " + path + " is not a number");
        const double d = value.toDouble();
        if (!std::isfinite(d)) fail("the field " + path + " is beyond the range of a double");
        return d;
    }

  private:
    std::string name_;
};

Backbone readbackbone(const Reader& r, const QJsonObject& backbones, Side side) {
    const std::string path = std::string("backbones.") + sidename(side);
    const QJsonValue value = r.field(backbones, sidename(side), path);
    if (!value.isArray()) r.fail("the field " + path + " is not a list");
    const QJsonArray points = value.toArray();
    if (points.size() != 5)
        r.fail("the field " + path + " has " + std::to_string(points.size()) +
               " points instead of 5");
    Backbone b{};
    for (qsizetype k = 0; k < 5; ++k) {
        const std::string at = path + "[" + std::to_string(k) + "]";
        if (!points[k].isObject()) r.fail("the field " + at + " is not an object");
        const QJsonObject p = points[k].toObject();
        const std::string name = r.text(p, "point", at + ".point");
        if (name != kPointNames[static_cast<std::size_t>(k)])
            r.fail("the field " + at + ".point is \"" + name + "\" where " +
                   kPointNames[static_cast<std::size_t>(k)] + " belongs");
        b[static_cast<std::size_t>(k)] = {r.number(p, "strain", at + ".strain"),
                                          r.number(p, "stress", at + ".stress")};
    }
    // The window and the fit keep the pairs at one stress; a file that does
    // not is not one of theirs.
    for (const auto& [a, c] : {std::pair{1, 2}, std::pair{3, 4}})
        if (!(b[a].stress == b[c].stress) || std::signbit(b[a].stress) != std::signbit(b[c].stress))
            r.fail("the " + std::string(sidename(side)) + " backbone's " + kPointNames[a] +
                   " and " + kPointNames[c] + " do not share their stress (" +
                   shortesttext(b[a].stress) + " and " + shortesttext(b[c].stress) + ")");
    return b;
}

}  // namespace

QByteArray projectjson(const Project& p, const std::string& program) {
    std::string out = "{\n";
    const auto line = [&](const std::string& key, const std::string& value, bool last = false) {
        out += "  " + jsonquoted(key) + ": " + value + (last ? "\n" : ",\n");
    };
    line("format", jsonquoted(kProjectFormat));
    line("version", std::to_string(kProjectVersion));
    line("written_by", jsonquoted(program));
    line("design_code", jsonquoted(designcodeinfo(p.code).key));
    line("unit_system", jsonquoted(p.unitsystem));
    line("curve_shown", jsonquoted(sidename(p.shown)));
    line("class", p.classname.empty() ? "null" : jsonquoted(p.classname));
    line("inputs", "{\"fc\": " + jsonquoted(p.fc) + ", \"ft\": " + jsonquoted(p.ft) +
                       ", \"ec\": " + jsonquoted(p.ec) + "}");
    line("confinement", p.confinement
                            ? "{\"rho_s\": " + jsonquoted(p.confinement->rhos) +
                                  ", \"fyh\": " + jsonquoted(p.confinement->fyh) +
                                  ", \"ke\": " + jsonquoted(p.confinement->ke) +
                                  ", \"eps_su\": " + jsonquoted(p.confinement->epssu) + "}"
                            : "null");
    std::string backbones = "{";
    for (const Side side : kSides) {
        const Backbone& b = side == Side::Compression ? p.compoint : p.tenpoint;
        backbones += std::string(side == Side::Compression ? "\n" : ",\n") + "    " +
                     jsonquoted(sidename(side)) + ": [";
        for (std::size_t k = 0; k < b.size(); ++k)
            backbones += std::string(k ? "," : "") + "\n      {\"point\": \"" + kPointNames[k] +
                         "\", \"strain\": " + backbonenumber(b[k].strain) +
                         ", \"stress\": " + backbonenumber(b[k].stress) + "}";
        backbones += "\n    ]";
    }
    line("backbones", backbones + "\n  }", true);
    out += "}\n";
    return QByteArray::fromStdString(out);
}

Project readprojectjson(const QByteArray& bytes, const QString& name) {
    const Reader r(name);
    if (bytes.size() > kProjectMaxBytes)
        r.fail("the file has " + std::to_string(bytes.size()) +
               " bytes, more than a project can have (1 MiB)");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const qsizetype line = bytes.left(error.offset).count('\n') + 1;
        r.fail("not JSON at line " + std::to_string(line) + ": " +
               error.errorString().toStdString());
    }
    if (!document.isObject()) r.fail("not a project file: the JSON is not an object");
    const QJsonObject root = document.object();
    const QJsonValue format = root.value("format");
    if (!format.isString() || format.toString() != kProjectFormat)
        r.fail("not an Orlith concrete project (its \"format\" is not \"" +
               std::string(kProjectFormat) + "\")");
    const QJsonValue version = r.field(root, "version", "version");
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1)
        r.fail("the field version is not a whole number from 1");
    if (version.toDouble() > kProjectVersion)
        r.fail("written in project format version " + shortesttext(version.toDouble()) +
               ", newer than this program reads (" + std::to_string(kProjectVersion) +
               "); a newer Orlith concrete opens it");

    Project p;
    const std::string code = r.text(root, "design_code", "design_code");
    const std::optional<DesignCode> known = designcodeforkey(code);
    if (!known)
        r.fail("the design code \"" + code + "\" is unknown; this program knows " +
               designcodekeys());
    p.code = *known;
    p.unitsystem = r.text(root, "unit_system", "unit_system");
    if (p.unitsystem != "N mm")
        r.fail("the unit system \"" + p.unitsystem + "\" is unknown; this program knows N mm");
    const std::string shown = r.text(root, "curve_shown", "curve_shown");
    if (shown != "compression" && shown != "tension")
        r.fail("the field curve_shown is \"" + shown + "\", not compression or tension");
    p.shown = shown == "tension" ? Side::Tension : Side::Compression;
    const QJsonValue classname = r.field(root, "class", "class");
    if (!classname.isNull() && !classname.isString())
        r.fail("the field class is neither a text nor null");
    p.classname = classname.toString().toStdString();
    const QJsonObject inputs = r.object(root, "inputs", "inputs");
    p.fc = r.numbertext(inputs, "fc", "inputs.fc");
    p.ft = r.numbertext(inputs, "ft", "inputs.ft");
    p.ec = r.text(inputs, "ec", "inputs.ec");  // as the field held it; read where it counts
    const QJsonValue confinement = r.field(root, "confinement", "confinement");
    if (!confinement.isNull()) {
        if (!confinement.isObject()) r.fail("the field confinement is neither an object nor null");
        const QJsonObject c = confinement.toObject();
        p.confinement = ConfinementTexts{r.numbertext(c, "rho_s", "confinement.rho_s"),
                                         r.numbertext(c, "fyh", "confinement.fyh"),
                                         r.numbertext(c, "ke", "confinement.ke"),
                                         r.numbertext(c, "eps_su", "confinement.eps_su")};
    }
    const QJsonObject backbones = r.object(root, "backbones", "backbones");
    p.compoint = readbackbone(r, backbones, Side::Compression);
    p.tenpoint = readbackbone(r, backbones, Side::Tension);
    return p;
}

Project readprojectfile(const QString& path) {
    QFile file(path);
    const std::string name = path.toStdString();
    if (!file.open(QIODevice::ReadOnly))
        throw ProjectError(name + ": cannot be read: " + file.errorString().toStdString());
    // One byte more than a project may have tells a file that is too large
    // without reading all of it.
    const QByteArray bytes = file.read(kProjectMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw ProjectError(name + ": cannot be read: " + file.errorString().toStdString());
    if (bytes.size() > kProjectMaxBytes)
        throw ProjectError(name + ": the file is more than a project can have (1 MiB)");
    return readprojectjson(bytes, path);
}

void writeprojectfile(const QString& path, const Project& project, const std::string& program) {
    const QByteArray bytes = projectjson(project, program);
    try {
        writefile(writername(path),
                  std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    } catch (const WriteError& error) {
        throw ProjectError(error.described());
    }
}

Confinement projectconfinement(const Project& project, const QString& name) {
    Confinement c;
    if (!project.confinement) return c;
    const Reader r(name);
    const auto value = [&](const std::string& text, const char* field) {
        try {
            return storedouble(parsenumber(text, "."));
        } catch (const Failure& e) {
            r.fail(std::string("the field confinement.") + field + ": " + e.message());
        }
    };
    c.enabled = true;
    c.rhos = value(project.confinement->rhos, "rho_s");
    c.fyh = value(project.confinement->fyh, "fyh");
    c.ke = value(project.confinement->ke, "ke");
    c.epssu = value(project.confinement->epssu, "eps_su");
    return c;
}

Inputs projectinputs(const Project& project, const QString& name) {
    const Reader r(name);
    const auto value = [&](const std::string& text, const char* field) {
        long double parsed = 0;
        try {
            parsed = parsenumber(text, ".");
        } catch (const Failure&) {
            r.fail(std::string("the field inputs.") + field + " (\"" + text +
                   "\") is not a number");
        }
        try {
            return storedouble(parsed);
        } catch (const Failure& e) {  // beyond a double
            r.fail(std::string("the field inputs.") + field + ": " + e.message());
        }
    };
    Inputs inputs;
    inputs.code = project.code;
    inputs.classname = project.classname;
    inputs.fc = value(project.fc, "fc");
    inputs.ft = value(project.ft, "ft");
    inputs.confinement = projectconfinement(project, name);
    // The modulus counts where the curves read it; otherwise it serves the
    // energy factors when it reads as a number, and is 0 when it does not.
    if (designcodeinfo(project.code).readsmodulus || project.confinement) {
        inputs.ec = value(project.ec, "ec");
    } else {
        try {
            inputs.ec = storedouble(parsenumber(project.ec, "."));
        } catch (const Failure&) {
            inputs.ec = 0;
        }
    }
    return inputs;
}

}  // namespace orlith
