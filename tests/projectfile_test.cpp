// SPDX-License-Identifier: MIT
#include "project/projectfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <random>

#include "model/fit.h"
#include "tests/fixtures.h"
#include "tests/system_texts.h"

namespace orlith {
namespace {

// Bit for bit: 0 and -0 differ.
bool samebits(const Backbone& a, const Backbone& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

Project fitted(const char* classname, DesignCode code, const char* fc, const char* ft,
               const char* ec) {
    Model m = curvesof(code, std::stod(fc), std::stod(ft), std::strtod(ec, nullptr));
    fitbothsides(m);
    Project p;
    p.code = code;
    p.classname = classname;
    p.fc = fc;
    p.ft = ft;
    p.ec = ec;
    p.compoint = m.compoint;
    p.tenpoint = m.tenpoint;
    return p;
}

struct RoundTrip {
    const char* name;
    Project project;
};

Project tensionshown() {
    Project p = fitted("", DesignCode::GB2002, "20.10", "2e0", "abc");
    p.shown = Side::Tension;
    return p;
}

Project oddnumbers() {
    Project p = fitted("C60", DesignCode::GB2010, "38.5", "2.85", "36000");
    // What a drag or a typed point can leave: a negative zero, the smallest
    // subnormal, a huge value, a pair kept at one stress.
    p.compoint[0] = {5e-324, -0.0};
    p.compoint[3].stress = p.compoint[4].stress = 0.1 + 0.2;
    p.tenpoint[4].strain = 1.7976931348623157e308;
    return p;
}

Project confined() {
    Project p = fitted("C40", DesignCode::GB2010, "26.8", "2.39", "32500");
    p.confinement = ConfinementTexts{"0.012", "400", "0.75", "0.09"};
    return p;
}

class ProjectRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ProjectRoundTrip, ReadsBackWhatWasWrittenBitForBit) {
    const Project& p = GetParam().project;
    const QByteArray bytes = projectjson(p, "Orlith concrete test");
    const Project back = readprojectjson(bytes, "p.orlith");
    EXPECT_EQ(back, p);
    EXPECT_TRUE(samebits(back.compoint, p.compoint));
    EXPECT_TRUE(samebits(back.tenpoint, p.tenpoint));
    // Written again, the same bytes.
    EXPECT_EQ(projectjson(back, "Orlith concrete test"), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectRoundTrip,
                         ::testing::Values(RoundTrip{"C30Of2002", fitted("C30", DesignCode::GB2002,
                                                                         "20.1", "2.01", "30000")},
                                           RoundTrip{"TypedTensionShown", tensionshown()},
                                           RoundTrip{"OddNumbers", oddnumbers()},
                                           RoundTrip{"Confined", confined()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, AnyFiniteDoubleReadsBackBitForBit) {
    std::mt19937_64 random(20261215);
    Project p = fitted("C30", DesignCode::GB2002, "20.1", "2.01", "30000");
    for (int round = 0; round < 2000; ++round) {
        for (auto* b : {&p.compoint, &p.tenpoint})
            for (StrainStress& point : *b)
                for (double* v : {&point.strain, &point.stress}) {
                    do {
                        const std::uint64_t bits = random();
                        std::memcpy(v, &bits, sizeof *v);
                    } while (!std::isfinite(*v));
                }
        for (auto* b : {&p.compoint, &p.tenpoint}) {
            (*b)[2].stress = (*b)[1].stress;
            (*b)[4].stress = (*b)[3].stress;
        }
        const Project back = readprojectjson(projectjson(p, "t"), "p");
        ASSERT_TRUE(samebits(back.compoint, p.compoint)) << round;
        ASSERT_TRUE(samebits(back.tenpoint, p.tenpoint)) << round;
    }
}

struct BadFile {
    const char* name;
    std::string from, to;  // replaced in a good file
    const char* message;
};

class BadProject : public ::testing::TestWithParam<BadFile> {};

// A project whose numbers are known texts.
Project plain() {
    Project p;
    p.code = DesignCode::GB2010;
    p.classname = "C30";
    p.fc = "20.1";
    p.ft = "2.01";
    p.ec = "30000";
    p.compoint = {{{0.001, 15}, {0.002, 20}, {0.003, 20}, {0.004, 10}, {0.005, 10}}};
    p.tenpoint = {{{1e-4, 1.5}, {1.5e-4, 2}, {2e-4, 2}, {3e-4, 0.5}, {4e-4, 0.5}}};
    return p;
}

TEST_P(BadProject, SaysWhatIsWrongAndNamesTheFile) {
    std::string text = projectjson(plain(), "t").toStdString();
    const BadFile& bad = GetParam();
    const std::size_t at = text.find(bad.from);
    ASSERT_NE(at, std::string::npos) << bad.from;
    text.replace(at, bad.from.size(), bad.to);
    const std::string message =
        failuremessage([&] { readprojectjson(QByteArray::fromStdString(text), "wall.orlith"); });
    EXPECT_EQ(message.substr(0, std::strlen(bad.message)), bad.message) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadProject,
    ::testing::Values(
        BadFile{"NotJson", "\"version\": 1,", "\"version\": 1,,",
                "wall.orlith: not JSON at line 3: "},
        BadFile{"NotAnObject", "{\n  \"format\"", "[{\n  \"format\"",
                "wall.orlith: not JSON at line "},
        BadFile{"OtherFormat", "orlith-concrete-project", "something-else",
                "wall.orlith: not an Orlith concrete project (its \"format\" is not "
                "\"orlith-concrete-project\")"},
        BadFile{"NewerVersion", "\"version\": 1", "\"version\": 3",
                "wall.orlith: written in project format version 3, newer than this program "
                "reads (1); a newer Orlith concrete opens it"},
        BadFile{"VersionNotWhole", "\"version\": 1", "\"version\": 0.5",
                "wall.orlith: the field version is not a whole number from 1"},
        BadFile{"UnknownCode", "\"design_code\": \"2010\"", "\"design_code\": \"2015\"",
                "wall.orlith: the design code \"2015\" is unknown; this program knows 2002 or "
                "2010"},
        BadFile{"MissingInputs", "\"inputs\"", "\"inputz\"",
                "wall.orlith: the field inputs is missing"},
        BadFile{"MistypedClass", "\"class\": \"C30\"", "\"class\": 30",
                "wall.orlith: the field class is neither a text nor null"},
        BadFile{"NumberThatDoesNotRead", "\"fc\": \"20.1\"", "\"fc\": \"2o.1\"",
                "wall.orlith: the field inputs.fc (\"2o.1\") is not a number"},
        BadFile{"NumberAsANumber", "\"ft\": \"2.01\"", "\"ft\": 2.01",
                "wall.orlith: the field inputs.ft is not a text"},
        BadFile{"UnknownUnits", "\"N mm\"", "\"kN m\"",
                "wall.orlith: the unit system \"kN m\" is unknown; this program knows N mm"},
        BadFile{"PointOutOfPlace", "{\"point\": \"U\"", "{\"point\": \"L\"",
                "wall.orlith: the field backbones.compression[1].point is \"L\" where U belongs"},
        BadFile{"StrainAsText", "\"strain\": 0.001,", "\"strain\": \"0.001\",",
                "wall.orlith: the field backbones.compression[0].strain is not a number"},
        BadFile{"BeyondADouble", "\"strain\": 0.001,", "\"strain\": 1e400,",
                "wall.orlith: not JSON at line 13: "},
        BadFile{"PairApart", "\"point\": \"L\", \"strain\": 0.003, \"stress\": 20",
                "\"point\": \"L\", \"strain\": 0.003, \"stress\": 20.5",
                "wall.orlith: the compression backbone's U and L do not share their stress (20 "
                "and 20.5)"},
        BadFile{"NegativeZeroApart", "\"point\": \"X\", \"strain\": 0.005, \"stress\": 10",
                "\"point\": \"X\", \"strain\": 0.005, \"stress\": \"-0\"",
                "wall.orlith: the compression backbone's R and X do not share their stress (10 "
                "and -0)"},
        BadFile{"FourPoints", ",\n      {\"point\": \"X\"", "]}, \"x\": [{\"point\": \"X\"",
                "wall.orlith: "},
        BadFile{"ShownSideUnknown", "\"curve_shown\": \"compression\"", "\"curve_shown\": \"both\"",
                "wall.orlith: the field curve_shown is \"both\", not compression or tension"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, AFileOverOneMebibyteIsRefusedUnread) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.orlith");
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(kProjectMaxBytes + 1, ' '));
    big.close();
    EXPECT_EQ(failuremessage([&] { readprojectfile(path); }),
              path.toStdString() + ": the file is more than a project can have (1 MiB)");
    EXPECT_EQ(failuremessage([&] { readprojectjson(QByteArray(kProjectMaxBytes + 1, ' '), "b"); }),
              "b: the file has 1048577 bytes, more than a project can have (1 MiB)");
}

TEST(ProjectFile, WritingAndReadingFailuresNameThePathAndTheReason) {
    const Project p = fitted("C30", DesignCode::GB2002, "20.1", "2.01", "30000");
    const std::string written =
        failuremessage([&] { writeprojectfile("/nonexistent/dir/p.orlith", p, "t"); });
    EXPECT_NE(written.find(shownpath("/nonexistent/dir/p.orlith")), std::string::npos) << written;
    EXPECT_NE(written.find(missingfolderreason()), std::string::npos) << written;
    const std::string read = failuremessage([&] { readprojectfile("/nonexistent/p.orlith"); });
    EXPECT_EQ(read.substr(0, 38), "/nonexistent/p.orlith: cannot be read:") << read;
    // Written and read through files, the same project.
    QTemporaryDir dir;
    writeprojectfile(dir.filePath("p.orlith"), p, "t");
    EXPECT_EQ(readprojectfile(dir.filePath("p.orlith")), p);
}

TEST(ProjectFile, TheConfinementTextsGiveTheConfinement) {
    const Project p = confined();
    const Confinement c = projectconfinement(p, "c.orlith");
    EXPECT_TRUE(c.enabled);
    EXPECT_EQ(c.rhos, 0.012);
    EXPECT_EQ(c.fyh, 400.0);
    EXPECT_FALSE(
        projectconfinement(fitted("C30", DesignCode::GB2002, "20.1", "2.01", "3"), "x").enabled);
}

TEST(ProjectFile, TheInputTextsGiveTheValuesWhereTheyCount) {
    const Inputs c40 = projectinputs(confined(), "c.orlith");
    EXPECT_EQ(c40.code, DesignCode::GB2010);
    EXPECT_EQ(c40.classname, "C40");
    EXPECT_EQ(c40.fc, 26.8);
    EXPECT_EQ(c40.ft, 2.39);
    EXPECT_EQ(c40.ec, 32500.0);
    EXPECT_TRUE(c40.confinement.enabled);
    // The 2002 curves do not read the modulus: a text that is no number is 0
    // (no energy factors), not a fault.
    const Inputs typed = projectinputs(tensionshown(), "t.orlith");
    EXPECT_EQ(typed.fc, 20.1);
    EXPECT_EQ(typed.ft, 2.0);
    EXPECT_EQ(typed.ec, 0.0);
    // Where it is read, it must be a number; and a value beyond a double says so.
    Project p = fitted("", DesignCode::GB2010, "20.1", "2.01", "30000");
    p.ec = "3e4x";
    EXPECT_EQ(failuremessage([&] { projectinputs(p, "e.orlith"); }),
              "e.orlith: the field inputs.ec (\"3e4x\") is not a number");
    p.ec = "30000";
    p.fc = "1e400";
    EXPECT_EQ(failuremessage([&] { projectinputs(p, "e.orlith").fc; }).substr(0, 28),
              "e.orlith: the field inputs.f");
}

}  // namespace
}  // namespace orlith
