// SPDX-License-Identifier: MIT
// The confinement of a section's detailing through the command line: the
// 600 x 600 column's values (worked by hand in detailing_test.cpp; its options
// in cli_column.h, HRB400 hoops giving fyh 400), in
// other units, kept by a saved project, and the options' refusals.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/cli_column.h"
#include "tests/cli_run.h"

namespace orlith {
namespace {

QJsonObject confinementof(const Result& r) {
    return QJsonDocument::fromJson(r.out).array()[0].toObject()["confinement"].toObject();
}

void near(double value, double expected, double relative = 1e-6) {
    EXPECT_NEAR(value / expected, 1.0, relative) << value << " against " << expected;
}

TEST(CliSection, TheSquareColumnsValues) {
    const Result r = cli(QStringList{"curves", "--format", "json"} + kCoreColumn);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject c = confinementof(r);
    EXPECT_EQ(c["bc"].toDouble(), 510);
    EXPECT_EQ(c["dc"].toDouble(), 510);
    EXPECT_EQ(c["s_clear"].toDouble(), 90);
    const QJsonArray w = c["w"].toArray();
    ASSERT_EQ(w.size(), 12);
    for (const QJsonValue& v : w) near(v.toDouble(), 133.333333);
    near(c["rho_x"].toDouble(), 0.006159986);
    near(c["rho_y"].toDouble(), 0.006159986);
    near(c["rho_s"].toDouble(), 0.01231997);
    near(c["rho_cc"].toDouble(), 0.02264700);
    near(c["ke"].toDouble(), 0.7343043);
    near(c["fl"].toDouble(), 1.809322);
    near(c["fcc"].toDouble(), 37.64121);
    near(c["eps_cu"].toDouble(), 0.0204959, 1e-5);
    // In kN and m: the lengths in m, the stresses in kPa, the ratios as they are.
    const Result si =
        cli(QStringList{"curves", "--format", "json", "--units", "kN-m"} + kCoreColumn);
    ASSERT_EQ(si.status, 0) << si.err.toStdString();
    const QJsonObject k = confinementof(si);
    EXPECT_EQ(k["bc"].toDouble(), 0.51);
    EXPECT_EQ(k["s_clear"].toDouble(), 0.09);
    near(k["fcc"].toDouble(), 37641.21);
    EXPECT_EQ(k["ke"].toDouble(), c["ke"].toDouble());
}

// fit --save-project keeps the section: the project gives the same values.
TEST(CliSection, AProjectKeepsTheSection) {
    QTemporaryDir dir;
    const QString path = dir.filePath("column.orlith");
    const Result saved =
        cli(QStringList{"fit", "--format", "json", "--save-project", path} + kCoreColumn);
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject project =
        QJsonDocument::fromJson(file.readAll()).object()["materials"][0].toObject();
    const QJsonObject section = project["confinement"].toObject()["section"].toObject();
    EXPECT_EQ(section["shape"].toString(), "rect");
    EXPECT_EQ(section["legs_x"].toString(), "4");
    EXPECT_FALSE(project["confinement"].toObject().contains("rho_s"));
    const Result reopened = cli({"fit", "--format", "json", "--project", path});
    ASSERT_EQ(reopened.status, 0) << reopened.err.toStdString();
    EXPECT_EQ(confinementof(reopened), confinementof(saved));
    EXPECT_TRUE(reopened.err.isEmpty()) << reopened.err.toStdString();
}

// The material files say where rho_s and ke came from: the section and the
// ratios it gave, beside the strengths.
TEST(CliSection, TheMaterialFilesNameTheSection) {
    const QString said =
        "Confinement: rho_s 0.012319971190548208, fyh 400 N/mm², ke 0.7343042943897884, eps_su "
        "0.09; from a rectangular section b 600 x h 600 mm, cover 40, hoops of 10 at 100 with 4 "
        "legs along x and 4 along y, 4 bars of 25 a face: rho_x 0.006159985595274104, rho_y "
        "0.006159985595274104\n";
    const Result abaqus = cli(QStringList{"abaqus"} + kCoreColumn);
    ASSERT_EQ(abaqus.status, 0) << abaqus.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(abaqus.out).contains("** " + said)) << abaqus.out.toStdString();
    const Result tcl = cli(QStringList{"opensees"} + kCoreColumn);
    ASSERT_EQ(tcl.status, 0) << tcl.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(tcl.out).contains("# " + said)) << tcl.out.toStdString();
}

struct Refusal {
    const char* name;
    QStringList arguments;
    int status;
    const char* message;
};

class CliSectionRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(CliSectionRefuses, WithItsMessage) {
    const Result r = cli(GetParam().arguments);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_TRUE(r.err.contains(GetParam().message)) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

QStringList without(QStringList arguments, const QString& option) {
    const qsizetype at = arguments.indexOf(option);
    arguments.remove(at, 2);
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliSectionRefuses,
    ::testing::Values(
        Refusal{"DetailWithoutSection",
                {"curves", "--class", "C30", "--confined", "--rho-s", "0.01", "--fyh", "400",
                 "--width", "600"},
                2,
                "--width goes with --section"},
        Refusal{"SectionWithoutConfined",
                {"curves", "--class", "C30", "--section", "circular"},
                2,
                "--section goes with --confined"},
        Refusal{"SectionAndRatio", QStringList{"curves", "--rho-s", "0.01"} + kCoreColumn, 2,
                "--section gives rho_s and ke; --rho-s does not go with it"},
        Refusal{"MissingBarDiameter", QStringList{"curves"} + without(kCoreColumn, "--bar-dia"), 2,
                "--section rect needs --bar-dia"},
        Refusal{"CircleOptionOnARectangle", QStringList{"curves", "--bars", "12"} + kCoreColumn, 2,
                "--bars does not go with --section rect"},
        Refusal{"UnknownShape",
                {"curves", "--class", "C30", "--confined", "--fyh", "400", "--section", "oval"},
                2,
                "unknown section 'oval'; use rect or circular"},
        Refusal{"NotANumber",
                QStringList{"curves", "--cover", "4O"} + without(kCoreColumn, "--cover"), 2, "4O"},
        // A project gives the inputs: a section's field beside it is not
        // passed over in silence, nor beside the steel.
        Refusal{
            "SectionFieldWithAProject",
            {"fit", "--project", ORLITH_SOURCE_DIR "/docs/examples/C30.orlith", "--cover", "30"},
            2,
            "--project gives the inputs; --cover does not go with it"},
        Refusal{"SectionFieldWithTheSteel",
                {"steel", "--grade", "HRB400", "--eps-uy", "0.02", "--width", "600"},
                2,
                "--width goes with a concrete; the steel takes --grade or --fy"},
        Refusal{"CoverLeavesNoCore",
                QStringList{"curves", "--cover", "300"} + without(kCoreColumn, "--cover"), 1,
                "The section's detailing leaves no core: b - 2 cover - dh is at or below 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orlith
