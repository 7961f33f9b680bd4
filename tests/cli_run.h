// SPDX-License-Identifier: MIT
// Runs orlith-concrete-cli as a script does: its exit status, standard
// output and standard error.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace orlith {

struct Result {
    int status = -1;
    QByteArray out, err;
};

// `environment` adds NAME=value settings to the process's own.
inline Result cli(const QStringList& arguments, const QStringList& environment = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(env);
    process.start(ORLITH_CLI, arguments);
    process.waitForFinished(30000);
    QByteArray err = process.readAllStandardError();
#ifdef _WIN32
    err.replace("\r\n", "\n");  // standard error is text, with Windows' line ends
#endif
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), err};
}

}  // namespace orlith
