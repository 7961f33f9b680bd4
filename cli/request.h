// SPDX-License-Identifier: MIT
// What a command line asks for, once it is read and checked: the command,
// the design code, the format, where comp.txt goes, and the inputs (one set
// of strengths, or a class, or every class).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"

namespace orlith::cli {

enum class Command { Curves, Fit, Comp };
enum class Format { Csv, Json };

struct Inputs {
    std::string classname;  // empty for strengths given as numbers
    double fc = 0, ft = 0, ec = 0;
};

struct Request {
    Command command = Command::Curves;
    DesignCode code = DesignCode::GB2002;
    Format format = Format::Csv;
    std::optional<std::string> output;  // comp's -o
    std::vector<Inputs> inputs;
    Confinement confinement;  // of the compression curve, for every input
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
