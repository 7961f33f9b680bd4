// SPDX-License-Identifier: MIT
// orlith-concrete-cli: the curves, the best-fit backbones and comp.txt for
// scripts. Exit status 0 on success, 2 for a command line it cannot take, 1
// for a calculation that fails; on failure the message goes to standard error
// and nothing to standard output.
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <string>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/commandline.h"
#include "cli/results.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // The bytes as they are: the C runtime would turn each line end of the
    // CSV, JSON and comp.txt written to standard output into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("orlith-concrete-cli");
    QCoreApplication::setApplicationVersion(ORLITH_VERSION);
    QCommandLineParser parser;
    orlith::cli::describe(parser);
    const auto fail = [](int status, const std::string& message) {
        std::fprintf(stderr, "orlith-concrete-cli: %s\n", message.c_str());
        return status;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(2, parser.errorText().toStdString());
    // Help and version on standard output on every system. Qt's own would
    // open a message box on Windows when the program has no console (started
    // by a script or a service without one), and a script would wait on it.
    const auto print = [](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == std::size_t(bytes.size()) &&
                       std::fflush(stdout) == 0
                   ? 0
                   : 1;
    };
    if (parser.isSet("help")) return print(parser.helpText());
    if (parser.isSet("version"))
        return print(QCoreApplication::applicationName() + ' ' +
                     QCoreApplication::applicationVersion() + '\n');
    try {
        orlith::cli::Request request = orlith::cli::readrequest(parser);
        // The day the material is written; a build that must be reproducible
        // fixes it through SOURCE_DATE_EPOCH.
        const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
        const QDateTime now = epoch.isEmpty()
                                  ? QDateTime::currentDateTime()
                                  : QDateTime::fromSecsSinceEpoch(epoch.toLongLong(), Qt::UTC);
        request.date = now.date().toString(Qt::ISODate).toStdString();
        if (request.output)
            request.output = orlith::cli::outputbytes(parser.value("output"), argc, argv);
        const std::string out = orlith::cli::run(request);
        // All at once, once everything has been computed.
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() ||
            std::fflush(stdout) != 0)
            return fail(1, "cannot write to standard output");
        return 0;
    } catch (const orlith::cli::UsageError& e) {
        return fail(2, e.message + " (see --help)");
    } catch (const orlith::cli::CalculationError& e) {
        return fail(1, e.message);
    }
}
