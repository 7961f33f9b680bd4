#include "model/export.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/curves.h"
#include "model/faults.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

namespace fs = std::filesystem;

std::string readfile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> crlflines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

Model fc20() {
    return fc20model(false);
}

// Runs each test in a fresh working directory of its own.
class ExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/orlith-export-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    // Every file in the directory, to see that no temporary file is left.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        return names;
    }
    std::string exportfailure(const Model& m) {
        try {
            exportcurve(m, ".");
        } catch (const Failure& e) {
            return e.what();
        }
        return "";
    }
    fs::path dir_, previous_;
};

TEST_F(ExportTest, WritesTheCompressionSamplesByteForByte) {
    exportcurve(fc20(), ".");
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
    const auto lines = crlflines(comptext(fc20(), ","));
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
    exportcurve(fc20(), ".");
    EXPECT_EQ(readfile("comp.txt"), comptext(fc20(), "."));
    struct stat status {};
    ASSERT_EQ(stat("comp.txt", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(ExportTest, DirectoryInTheWayIsReportedAndLeftAlone) {
    fs::create_directory("comp.txt");
    EXPECT_EQ(exportfailure(fc20()),
              "Cannot create file \"" + (dir_ / "comp.txt").string() + "\". Is a directory");
    EXPECT_TRUE(fs::is_directory("comp.txt"));
    EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"});
}

TEST_F(ExportTest, RemovedWorkingDirectoryIsReported) {
    const fs::path gone = dir_ / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    EXPECT_EQ(exportfailure(fc20()), "Cannot create file \"" + (gone / "comp.txt").string() +
                                         "\". No such file or directory");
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
            exportcurve(fc20(), ".");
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

}  // namespace
}  // namespace orlith
