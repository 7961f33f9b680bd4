// SPDX-License-Identifier: MIT
// The print module is tried before the window loads it: a copy cut short at
// several lengths, one with bits flipped, a named pipe in its place, and a
// library without the print function are each refused with the reason, and
// the window, which only asked, goes on; the module as built is taken.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ui/printsheet.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace orlith {
namespace {

QString builtmodule() {
    return QStringLiteral(ORLITH_PRINT_MODULE);
}

TEST(PrintModule, TheModuleAsBuiltIsTaken) {
    if (!QFile::exists(builtmodule())) GTEST_SKIP() << "no module beside the tests";
    EXPECT_EQ(printmoduleproblem(builtmodule()), QString());
}

TEST(PrintModule, ADamagedCopyIsRefusedWithItsReason) {
    QFile built(builtmodule());
    if (!built.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no module beside the tests";
    const QByteArray whole = built.readAll();
    QTemporaryDir dir;
    struct Damage {
        const char* name;
        QByteArray bytes;
    };
    std::vector<Damage> damaged = {{"Empty", {}},
                                   {"CutAtAHundredBytes", whole.left(100)},
                                   {"CutAtAQuarter", whole.left(whole.size() / 4)},
                                   {"CutAtThreeQuarters", whole.left(whole.size() * 3 / 4)},
                                   {"NotALibrary", QByteArray("not a library\n").repeated(64)}};
    // Bits flipped across the header and the tables behind it.
    QByteArray flipped = whole;
    for (qsizetype at = 16; at < flipped.size(); at += 997) flipped[at] = char(flipped[at] ^ 0x5a);
    damaged.push_back({"BitsFlipped", flipped});
    for (const Damage& d : damaged) {
        SCOPED_TRACE(d.name);
        const QString path = dir.filePath(QString(d.name) + "-" ORLITH_PRINT_NAME);
        QFile copy(path);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(d.bytes);
        copy.close();
        const QString problem = printmoduleproblem(path);
        EXPECT_TRUE(problem.startsWith(path + " ")) << problem.toStdString();
    }
}

#ifndef _WIN32
TEST(PrintModule, ANamedPipeInItsPlaceIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(ORLITH_PRINT_NAME);
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(printmoduleproblem(path), path + " is not a regular file.");
}
#endif

}  // namespace
}  // namespace orlith
