// SPDX-License-Identifier: MIT
#include "model/handover/export.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/common/faults.h"
#include "model/concrete/curves.h"
#include "tests/export_fixture.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

TEST_F(ExportTest, WritesTheCompressionSamplesByteForByte) {
    exportcurve(fc20model(false), ".");
    const std::string text = readfile("comp.txt");
    EXPECT_EQ(text.size(), 1165u);
    const auto lines = crlflines(text);
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "strain,stress");
    EXPECT_EQ(lines[1], "1.468E-004,4.043E+000");
    EXPECT_EQ(lines[10], "1.468E-003,2.000E+001");
    EXPECT_EQ(lines[50], "7.339E-003,5.946E+000");
    EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"});
}

TEST_F(ExportTest, CommaSeparatorGivesThreeCommasPerLine) {
    const auto lines = crlflines(comptext(fc20model(false), ","));
    EXPECT_EQ(lines[0], "strain,stress");
    EXPECT_EQ(lines[1], "1,468E-004,4,043E+000");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 3) << i;
}

TEST_F(ExportTest, EmptyModelAndNegativeSamples) {
    Model m;
    std::string text = comptext(m, ".");
    EXPECT_EQ(text.size(), 1165u);
    EXPECT_EQ(crlflines(text)[50], "0.000E+000,0.000E+000");
    m.comstress[4] = -1;
    text = comptext(m, ".");
    EXPECT_EQ(text.size(), 1166u);
    EXPECT_EQ(crlflines(text)[5], "0.000E+000,-1.000E+000");
}

TEST_F(ExportTest, ReplacesAnEarlierFileAndKeepsItsMode) {
    { std::ofstream("comp.txt") << "an older and much longer file than the export........"; }
    ASSERT_EQ(chmod("comp.txt", 0640), 0);
    exportcurve(fc20model(false), ".");
    EXPECT_EQ(readfile("comp.txt"), comptext(fc20model(false), "."));
    struct stat status {};
    ASSERT_EQ(stat("comp.txt", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(ExportTest, DirectoryInTheWayIsReportedAndLeftAlone) {
    fs::create_directory("comp.txt");
    EXPECT_EQ(exportfailure(fc20model(false)),
              "Cannot create file \"" + (dir_ / "comp.txt").string() + "\". Is a directory");
    EXPECT_TRUE(fs::is_directory("comp.txt"));
    EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"});
}

TEST_F(ExportTest, RemovedWorkingDirectoryIsReported) {
    const fs::path gone = dir_ / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    EXPECT_EQ(
        exportfailure(fc20model(false)),
        "Cannot create file \"" + (gone / "comp.txt").string() + "\". No such file or directory");
    fs::current_path(dir_);
}

TEST_F(ExportTest, ShortWriteKeepsTheEarlierFile) {
    const std::string earlier = "strain,stress\r\nthe earlier export\r\n";
    { std::ofstream("comp.txt", std::ios::binary) << earlier; }
    // A child with a file size limit below the export's size: the write stops
    // short there, as on a full disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{600, 600};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            exportcurve(fc20model(false), ".");
        } catch (const Failure& e) {
            _exit(std::string(e.what()) == "Stream write error" ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error, 2: another message";
    EXPECT_EQ(readfile("comp.txt"), earlier);
    EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"});
}

// A directory of the test's own that the unprivileged user can reach.
fs::path reachabledir(const fs::path& parent, const char* name, fs::perms perms) {
    fs::permissions(parent, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path dir = parent / name;
    fs::create_directory(dir);
    fs::permissions(dir, perms);
    return dir;
}

void writetext(const fs::path& path, const std::string& text, fs::perms perms) {
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, perms);
}

constexpr auto kEveryoneWrites = fs::perms::owner_read | fs::perms::owner_write |
                                 fs::perms::group_read | fs::perms::group_write |
                                 fs::perms::others_read | fs::perms::others_write;

TEST_F(ExportTest, AWritableFileInADirectoryClosedToTheUserIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
    const fs::path dir =
        reachabledir(dir_, "closed",
                     fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec);
    writetext(dir / "comp.txt", "earlier", kEveryoneWrites);
    std::string message;
    EXPECT_EQ(asnobody([&] {
                  if (chdir(dir.c_str()) != 0) return 3;
                  return exportfailure(fc20model(false)).empty() ? 0 : 4;
              }),
              0);
    EXPECT_EQ(readfile(dir / "comp.txt"), comptext(fc20model(false), "."));
    EXPECT_EQ(fs::status(dir / "comp.txt").permissions(), kEveryoneWrites);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ExportTest, AnotherUsersWritableFileInAStickyDirectoryIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
    const fs::path dir = reachabledir(dir_, "sticky", fs::perms::all | fs::perms::sticky_bit);
    writetext(dir / "comp.txt", "earlier", kEveryoneWrites);  // owned by root
    EXPECT_EQ(asnobody([&] {
                  if (chdir(dir.c_str()) != 0) return 3;
                  return exportfailure(fc20model(false)).empty() ? 0 : 4;
              }),
              0);
    EXPECT_EQ(readfile(dir / "comp.txt"), comptext(fc20model(false), "."));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ExportTest, AFileTheUserMayNotWriteIsReportedAndKept) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
    const fs::path dir = reachabledir(dir_, "open", fs::perms::all);
    writetext(dir / "comp.txt", "earlier",
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const std::string expected =
        "Cannot create file \"" + (dir / "comp.txt").string() + "\". Permission denied";
    EXPECT_EQ(asnobody([&] {
                  if (chdir(dir.c_str()) != 0) return 3;
                  return exportfailure(fc20model(false)) == expected ? 0 : 4;
              }),
              0);
    EXPECT_EQ(readfile(dir / "comp.txt"), "earlier");
}

TEST_F(ExportTest, ASymbolicLinkIsWrittenThroughAndStays) {
    fs::create_directory("data");
    writetext("data/real.txt", "earlier",
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("data/real.txt", "comp.txt");
    exportcurve(fc20model(false), ".");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("comp.txt")));
    EXPECT_EQ(fs::read_symlink("comp.txt"), "data/real.txt");
    EXPECT_EQ(readfile("data/real.txt"), comptext(fc20model(false), "."));
    EXPECT_EQ(fs::status("data/real.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 1);
}

TEST_F(ExportTest, ADanglingLinkCreatesItsTargetThroughAChainOfLinks) {
    fs::create_directory("data");
    fs::create_symlink(dir_ / "data" / "new.txt", "middle");  // absolute
    fs::create_symlink("middle", "comp.txt");
    exportcurve(fc20model(false), ".");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("comp.txt")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("middle")));
    EXPECT_EQ(readfile("data/new.txt"), comptext(fc20model(false), "."));
}

TEST_F(ExportTest, AFileWithASecondHardLinkIsWrittenInPlaceAndStaysLinked) {
    writetext("comp.txt", "earlier", kEveryoneWrites);
    fs::create_hard_link("comp.txt", "other.txt");
    exportcurve(fc20model(false), ".");
    EXPECT_EQ(fs::hard_link_count("comp.txt"), 2u);
    EXPECT_EQ(readfile("other.txt"), comptext(fc20model(false), "."));
    EXPECT_TRUE(fs::equivalent("comp.txt", "other.txt"));
}

}  // namespace
}  // namespace orlith
