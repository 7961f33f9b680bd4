// SPDX-License-Identifier: MIT
// Project files (.orlith): what the user typed and chose, and both backbones,
// as UTF-8 JSON. Nothing that can be computed again is kept; reading a
// project computes the curves again from its inputs. The format is
// described in docs/project-format.md.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "model/backbone.h"
#include "model/faults.h"
#include "model/inputs.h"
#include "model/model.h"

namespace orlith {

inline constexpr const char* kProjectFormat = "orlith-concrete-project";
inline constexpr int kProjectVersion = 1;
inline constexpr const char* kProjectMediaType = "application/x-orlith-concrete+json";
inline constexpr qint64 kProjectMaxBytes = 1 << 20;  // 1 MiB

// The confinement's input texts, with ".".
struct ConfinementTexts {
    std::string rhos, fyh, ke, epssu;
    bool operator==(const ConfinementTexts&) const = default;
};

struct Project {
    DesignCode code = DesignCode::GB2002;
    std::string unitsystem = "N mm";
    Side shown = Side::Compression;  // the curve type on the chart
    std::string classname;           // empty for typed strengths
    // The input texts with "." as the decimal separator, whatever the
    // user's, so that they read back to the same values.
    std::string fc, ft, ec;
    std::optional<ConfinementTexts> confinement;  // none: unconfined
    Backbone compoint{}, tenpoint{};
    bool operator==(const Project&) const = default;
};

// A file that is no project of this program's, or a broken one: the message
// names the file (when there is one) and what is wrong.
class ProjectError : public Failure {
  public:
    using Failure::Failure;
};

// The file's bytes: UTF-8 JSON, two-space indents, LF line ends; backbone
// numbers as the shortest texts that read back to the same doubles (a
// negative zero as the text "-0", which keeps its sign).
QByteArray projectjson(const Project& project, const std::string& program);

// Reads a project's bytes. Throws ProjectError: "<name>: <what is wrong>"
// for text that is not JSON (with its line), another format or a newer
// version, a field that is missing or of the wrong type, an input text that
// is not a number, a backbone whose pairs (U and L, R and X) do not share
// their stress, or more than 1 MiB.
Project readprojectjson(const QByteArray& bytes, const QString& name);

// The same for a file; a file that cannot be read names the system's reason.
Project readprojectfile(const QString& path);

// Writes the project through the program's one safe writer. Throws
// ProjectError with the path and the reason; an earlier file stays whole.
void writeprojectfile(const QString& path, const Project& project, const std::string& program);

// The confinement the texts give (enabled), or the unconfined default;
// ProjectError names a text that is not a number.
Confinement projectconfinement(const Project& project, const QString& name);

// The values a project's texts give, its confinement's included; ProjectError
// names a text that is not a number where it counts (the modulus counts with
// a code that reads it or a confined curve; otherwise it is 0 then).
Inputs projectinputs(const Project& project, const QString& name);

}  // namespace orlith
