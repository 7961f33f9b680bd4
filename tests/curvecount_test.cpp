// SPDX-License-Identifier: MIT
// Writing any one file computes each material's curves at most once: the
// command line's requests run in this process, counting the curve
// computations (curvecomputations) of each.
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QTemporaryDir>
#include <vector>

#include "cli/commandline.h"
#include "cli/results.h"
#include "model/concrete/curves.h"

namespace orlith {
namespace {

// What the command line writes for these words, and how many curves it
// computed on the way.
struct Counted {
    std::string out;
    unsigned long long curves = 0;
};

Counted runcounted(const QStringList& words) {
    const QStringList arguments = QStringList{"orlith-concrete-cli"} + words;
    std::vector<QByteArray> bytes;
    for (const QString& a : arguments) bytes.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    QCommandLineParser parser;
    cli::describe(parser);
    EXPECT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
    Counted counted;
    const unsigned long long before = curvecomputations();
    try {
        const cli::Request request =
            cli::readrequest(parser, static_cast<int>(argv.size()), argv.data());
        counted.out = cli::run(request);
    } catch (const cli::CalculationError& e) {
        ADD_FAILURE() << e.message;
    } catch (const cli::UsageError& e) {
        ADD_FAILURE() << e.message;
    }
    counted.curves = curvecomputations() - before;
    return counted;
}

TEST(CurveComputations, EachFileComputesEachMaterialsCurvesOnce) {
    QTemporaryDir dir;
    const QString project = dir.filePath("member.orlith");
    const std::pair<const char*, QStringList> materials[] = {
        {"core",
         {"--code", "2010", "--class", "C40", "--confined", "--rho-s", "0.012", "--hoop",
          "HRB400"}},
        {"cover", {"--code", "2010", "--class", "C40"}},
        {"slab", {"--code", "2010", "--class", "C30"}}};
    for (const auto& [name, inputs] : materials)
        runcounted(QStringList{"fit", "--save-project", project, "--material", name} + inputs);
    struct Case {
        const char* name;
        QStringList words;
        unsigned long long curves;  // one per material written
    };
    const Case cases[] = {
        {"OpenSeesOfEvery", {"opensees", "--project", project}, 3},
        {"OpenSeesOfOne", {"opensees", "--project", project, "--material", "slab"}, 1},
        {"AbaqusOfEvery", {"abaqus", "--project", project}, 3},
        {"FitOfEvery", {"fit", "--project", project}, 3},
        {"ReportCsvOfEvery", {"report", "--project", project}, 3},
        {"Comp", {"comp", "--project", project, "--material", "cover"}, 1},
        {"AbaqusOfTwoClasses", {"abaqus", "--code", "2010", "--class", "C30"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Counted run = runcounted(c.words);
        EXPECT_FALSE(run.out.empty());
        EXPECT_EQ(run.curves, c.curves);
    }
}

}  // namespace
}  // namespace orlith
