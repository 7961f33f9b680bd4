// SPDX-License-Identifier: MIT
// Reading the command line into a request, with Qt's parser for the usual
// conventions of options, --help and --version.
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <string>
#include <string_view>

#include "cli/request.h"

namespace orlith::cli {

// Sets up the parser with the program's options.
void describe(QCommandLineParser& parser);

// The request of a parsed command line (argc and argv of main, for the
// names of files as the system gave them). Throws UsageError for a command
// line that cannot be taken, and CalculationError for a number beyond the
// range of a double or a project that cannot be read.
Request readrequest(const QCommandLineParser& parser, int argc, char** argv);

// The bytes that an option naming a file (output, project, save-project)
// was given, as the system passed them: Qt reads the arguments as text,
// which cannot hold a name whose bytes are not UTF-8, so the value is looked
// up among the raw arguments. On Windows the value's UTF-8, which the writer
// and the reader turn into the UTF-16 name.
std::string optionbytes(const QString& value, std::string_view name, int argc, char** argv);

}  // namespace orlith::cli
