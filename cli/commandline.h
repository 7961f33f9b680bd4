// SPDX-License-Identifier: MIT
// Reading the command line into a request, with Qt's parser for the usual
// conventions of options, --help and --version.
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <string>

#include "cli/request.h"

namespace orlith::cli {

// Sets up the parser with the program's options.
void describe(QCommandLineParser& parser);

// The request of a parsed command line. Throws UsageError for a command line
// that cannot be taken, and CalculationError for a number beyond the range
// of a double.
Request readrequest(const QCommandLineParser& parser);

// The bytes that -o was given, as the system passed them: Qt reads the
// arguments as text, which cannot hold a name whose bytes are not UTF-8, so
// the value is looked up among the raw arguments (argc, argv of main). On
// Windows the value's UTF-8, which the writer turns into the UTF-16 name.
std::string outputbytes(const QString& value, int argc, char** argv);

}  // namespace orlith::cli
