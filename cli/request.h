// SPDX-License-Identifier: MIT
// What a command line asks for, once it is read and checked: the command,
// the design code, the format, where comp.txt goes, and the inputs (one set
// of strengths, or a class, or every class).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/abaqus.h"
#include "model/backbone.h"
#include "model/inputs.h"
#include "model/model.h"

namespace orlith::cli {

enum class Command { Curves, Fit, Comp, Abaqus, OpenSees };
enum class Format { Csv, Json };

// One set of inputs as the command line gives them: the values the curves
// read (code and confinement as the whole line gives them), the texts a
// project keeps, and a project's backbones.
struct InputSet {
    Inputs values;
    std::string fctext, fttext, ectext;  // as given, with "." (what a project keeps)
    std::optional<Backbones> saved;      // a project's backbones, used as they are
};

struct Request {
    Command command = Command::Curves;
    DesignCode code = DesignCode::GB2002;
    Format format = Format::Csv;
    std::optional<std::string> output;  // -o of comp, abaqus and opensees
    std::vector<InputSet> inputs;
    Confinement confinement;                 // of the compression curve, for every input
    CdpOptions cdp;                          // abaqus
    bool force = false;                      // abaqus: written although rows break the check
    int tag = 1;                             // opensees: of the first material, then one up
    bool python = false;                     // opensees: OpenSeesPy instead of Tcl
    std::string date;                        // abaqus: for its comment line
    std::optional<std::string> project;      // --project: the inputs and backbones come from it
    bool refit = false;                      // --refit: a project's backbones fitted again
    std::optional<std::string> saveproject;  // fit --save-project
    Side shown = Side::Compression;          // a project's curve type, kept when it is saved
};

// A command line that asks for nothing the program does: exit status 2.
struct UsageError {
    std::string message;
};

// A calculation that fails for the inputs given: exit status 1.
struct CalculationError {
    std::string message;
};

}  // namespace orlith::cli
