// SPDX-License-Identifier: MIT
// The names a script gives the command line: standard output by any of its
// names stays standard output (appending where it appends), a name whose
// bytes are not UTF-8 keeps them, and a project that is not a file is
// refused at once.
#ifndef _WIN32  // shells, named pipes and byte names: POSIX
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>

#include <sys/stat.h>

#include "tests/cli_run.h"

namespace orlith {
namespace {

// A shell line run in a folder; its status.
int shell(const QString& folder, const QString& line) {
    QProcess run;
    run.setWorkingDirectory(folder);
    run.start("bash", {"-c", line});
    run.waitForFinished(30000);
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

void writelog(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write("earlier\n");
}

QByteArray readall(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each name of standard output, with standard output appended to a file:
// the earlier line stays and comp.txt follows it, the same bytes as comp
// writes to standard output itself.
TEST(CliNames, StandardOutputByAnyNameIsWrittenAsItIs) {
    const QByteArray comp = ::orlith::cli({"comp", "--class", "C30"}).out;
    ASSERT_EQ(comp.size(), 1165);
    QTemporaryDir dir;
    const QString cli = ORLITH_CLI;
    for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        const QString log = dir.filePath("log.txt");
        writelog(log);
        EXPECT_EQ(shell(dir.path(), "'" + cli + "' comp --class C30 -o " + name + " >> log.txt"),
                  0);
        EXPECT_EQ(readall(log), "earlier\n" + comp);
        // Through a pipe, and to /dev/null.
        EXPECT_EQ(shell(dir.path(), "'" + cli + "' comp --class C30 -o " + name + " | cmp - <('" +
                                        cli + "' comp --class C30)"),
                  0);
        EXPECT_EQ(shell(dir.path(), "'" + cli + "' comp --class C30 -o " + name + " > /dev/null"),
                  0);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("-")));  // no file named "-"
    // A project to standard output beside fit's own output there: refused.
    const Result both = ::orlith::cli({"fit", "--class", "C30", "--save-project", "-"});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.out.isEmpty());
    EXPECT_TRUE(both.err.contains("--save-project names standard output")) << both.err.data();
}

// 柱 and 梁 in GBK, as files from older Chinese Windows tools arrive here:
// two projects saved, each opened again as itself.
TEST(CliNames, ProjectNamesThatAreNotUtf8KeepTheirBytes) {
    QTemporaryDir dir;
    const QString cli = ORLITH_CLI;
    ASSERT_EQ(shell(dir.path(), "'" + cli +
                                    "' fit --class C30 --save-project $'\\xd6\\xf9.orlith' "
                                    "> /dev/null && '" +
                                    cli +
                                    "' fit --class C50 --save-project $'\\xc1\\xba.orlith' > "
                                    "/dev/null"),
              0);
    // Qt's own listing cannot hold such names: the shell counts them.
    EXPECT_EQ(shell(dir.path(), "test $(ls | wc -l) -eq 2"), 0);
    EXPECT_EQ(
        shell(dir.path(), "'" + cli + "' fit --project $'\\xd6\\xf9.orlith' | grep -q '\"C30\"'"),
        0);
    EXPECT_EQ(
        shell(dir.path(), "'" + cli + "' fit --project $'\\xc1\\xba.orlith' | grep -q '\"C50\"'"),
        0);
    // A material added to such a project finds the file by its bytes: the
    // project keeps its first material beside the new one.
    EXPECT_EQ(shell(dir.path(), "'" + cli +
                                    "' fit --class C40 --save-project $'\\xd6\\xf9.orlith' "
                                    "--material core > /dev/null && '" +
                                    cli +
                                    "' fit --project $'\\xd6\\xf9.orlith' --format csv | grep -q "
                                    "'^concrete,C30,' && test $(ls | wc -l) -eq 2"),
              0);
    // A name that is not there is named with its bytes escaped.
    QProcess missing;
    missing.setWorkingDirectory(dir.path());
    missing.start("bash", {"-c", "'" + cli + "' fit --project $'\\xd6.orlith'"});
    ASSERT_TRUE(missing.waitForFinished(30000));
    EXPECT_EQ(missing.exitCode(), 1);
    EXPECT_TRUE(missing.readAllStandardError().startsWith(
        "orlith-concrete-cli: \\xd6.orlith: cannot be read: "));
    shell(dir.path(), "rm -f ./*");  // which Qt could not remove
}

TEST(CliNames, ANamedPipeAsAProjectIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("x.orlith");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const char* command : {"fit", "comp", "report"}) {
        SCOPED_TRACE(command);
        const auto start = std::chrono::steady_clock::now();
        const Result r = ::orlith::cli({command, "--project", pipe});
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.toStdString(), "orlith-concrete-cli: " + pipe.toStdString() +
                                           ": cannot be read: it is a named pipe, not a file\n");
    }
}

}  // namespace
}  // namespace orlith
#endif
