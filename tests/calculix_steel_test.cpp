// SPDX-License-Identifier: MIT
// The steel's Abaqus material run in CalculiX (ccx): a unit cube on
// symmetry supports pulled to eps_u in small displacement steps with large
// deformations (NLGEOM). Its reaction over the first area and its stretch
// over the first length are the engineering stress and strain, which must
// follow C.1.2 at every increment: the file's *Plastic means what the sheet
// says.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "model/steel/steel.h"
#include "tests/calculix_run.h"
#include "tests/cli_run.h"

namespace orlith {
namespace {

// Pulled to `strain` in steps of at most a 200th of it: the top face's
// nodes move up together, the base is held on three planes of symmetry.
QString pull(double strain) {
    return QString(
               "*STEP, NLGEOM, INC=2000\n*STATIC\n0.005, 1.0, 1e-7, 0.005\n*BOUNDARY\n1, 1, 3\n"
               "2, 2, 3\n3, 3\n4, 1\n4, 3\nTOP, 3, 3, %1\n*NODE PRINT, NSET=TOP, TOTALS=ONLY\nRF\n"
               "*END STEP\n")
        .arg(strain, 0, 'g', 17);
}

// The top's total force in z at each time of the .dat file.
std::map<double, double> forces(const QString& dat) {
    std::map<double, double> out;
    const QRegularExpression block(
        "total force \\(fx,fy,fz\\) for set TOP and "
        "time\\s+(\\S+)\\s*\\n\\s*\\n?\\s*(\\S+)\\s+(\\S+)"
        "\\s+(\\S+)");
    for (auto m = block.globalMatch(dat); m.hasNext();) {
        const auto match = m.next();
        out[match.captured(1).toDouble()] = match.captured(4).toDouble();
    }
    return out;
}

struct Case {
    const char* grade;
    const char* basis;
};
constexpr Case kCases[] = {
    {"HPB300", "characteristic"}, {"HPB300", "design"},         {"HRB335", "characteristic"},
    {"HRB335", "design"},         {"HRB400", "characteristic"}, {"HRB400", "design"},
    {"RRB400", "characteristic"}, {"RRB400", "design"},         {"HRB500", "characteristic"},
    {"HRB500", "design"},
};

TEST(CalculiXSteel, FollowsTheCodesCurveToTheUltimateStrain) {
    const QString ccx = QStandardPaths::findExecutable("ccx");
    if (ccx.isEmpty()) GTEST_SKIP() << "CalculiX (ccx, Debian's calculix-ccx) is not installed";
    for (const Case& k : kCases) {
        SCOPED_TRACE(std::string(k.grade) + " " + k.basis);
        QTemporaryDir dir;
        const Result written = cli({"abaqus", "--grade", k.grade, "--basis", k.basis, "--eps-uy",
                                    "0.02", "-o", dir.filePath("mat.inp")});
        ASSERT_EQ(written.status, 0) << written.err.toStdString();
        // The curve as the sheet states it, from the model's own values.
        const SteelCurve c =
            steelcurve(steelinputs({k.grade, {*basisforkey(k.basis), 0}, {}, {}, {}, 0.02, {}}));
        const QString deck = QString(kCube) + "*INCLUDE, INPUT=mat.inp\n" +
                             "*SOLID SECTION, ELSET=E, MATERIAL=" + k.grade + "_GB2010" +
                             (QString(k.basis) == "design" ? "_design" : "") + "\n" + pull(c.epsu);
        const CcxRun run = calculix(ccx, QDir(dir.path()), "pull", deck);
        ASSERT_TRUE(run.ok) << run.log.toStdString();
        EXPECT_FALSE(run.log.contains("*ERROR")) << run.log.toStdString();
        const std::map<double, double> f = forces(run.dat);
        ASSERT_GE(f.size(), 200u) << run.dat.left(2000).toStdString();
        ASSERT_DOUBLE_EQ(f.rbegin()->first, 1.0);
        double worst = 0, worstat = 0;
        for (const auto& [time, force] : f) {
            const double strain = time * c.epsu;  // the displacement grows with the step's time
            const double deviation = force - double(steelstress(c, strain));
            if (std::fabs(deviation) > std::fabs(worst)) {
                worst = deviation;
                worstat = strain;
            }
        }
        RecordProperty(std::string(k.grade) + "_" + k.basis + "_worst_Nmm2",
                       std::to_string(worst) + " at " + std::to_string(worstat));
        EXPECT_LE(std::fabs(worst), 0.005 * c.fy) << "at the strain " << worstat;
    }
}

}  // namespace
}  // namespace orlith
