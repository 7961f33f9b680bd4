// SPDX-License-Identifier: MIT
// The export under failure: every system call it makes failing in turn with
// several errnos, the write stopping at every byte offset of the file, and a
// full file system. Whatever fails, the message is one of the specified ones,
// no temporary file is left, and an earlier comp.txt is kept byte for byte
// wherever it could be kept.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>

#include <fcntl.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <set>

#include "model/io/filewriter.h"
#include "tests/export_fixture.h"
#include "tests/syscall_faults.h"

namespace orlith {
namespace {

const std::string kEarlier = "strain,stress\r\nan earlier export\r\n";

// What stands at comp.txt before the export.
enum class Setup { NoFile, File, LinkToFile, HardLinkedFile, Device };

const char* setupname(Setup setup) {
    switch (setup) {
        case Setup::NoFile:
            return "NoFile";
        case Setup::File:
            return "File";
        case Setup::LinkToFile:
            return "LinkToFile";
        case Setup::HardLinkedFile:
            return "HardLinkedFile";
        case Setup::Device:
            return "Device";
    }
    return "";
}

class ExportFaults : public ExportTest, public ::testing::WithParamInterface<Setup> {
  protected:
    // Puts the setup in place; the file that holds the earlier text.
    fs::path prepare() {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        const auto write = [](const fs::path& path) {
            std::ofstream(path, std::ios::binary) << kEarlier;
            fs::permissions(path,
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        };
        switch (GetParam()) {
            case Setup::NoFile:
                return "comp.txt";
            case Setup::File:
                write("comp.txt");
                return "comp.txt";
            case Setup::LinkToFile:
                fs::create_directory("data");
                write("data/real.txt");
                fs::create_symlink("data/real.txt", "comp.txt");
                return "data/real.txt";
            case Setup::HardLinkedFile:
                write("comp.txt");
                fs::create_hard_link("comp.txt", "other.txt");
                return "comp.txt";
            case Setup::Device:  // a copy of /dev/null
                mknod("comp.txt", S_IFCHR | 0666, makedev(1, 3));
                return "comp.txt";
        }
        return "comp.txt";
    }
    // Every regular file under the directory whose name says it is temporary.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> left;
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            if (e.path().filename().string().ends_with(".tmp")) left.push_back(e.path());
        return left;
    }
    std::string cannotcreate(int error) const {
        std::string reason = std::strerror(error);
        while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
        return "Cannot create file \"" + (dir_ / "comp.txt").string() + "\". " + reason;
    }
};

TEST_P(ExportFaults, EverySystemCallFailingInTurn) {
    if (GetParam() == Setup::Device && geteuid() != 0) GTEST_SKIP() << "mknod needs root";
    const Model m = fc20model(false);
    const std::string text = comptext(m, ".");
    // The calls of an export that succeeds.
    prepare();
    syscallfaults::arm(-1, 0);
    exportcurve(m, ".");
    const std::vector<std::string> calls = syscallfaults::disarm();
    ASSERT_FALSE(calls.empty());
    std::set<std::string> kinds(calls.begin(), calls.end());
    EXPECT_TRUE(kinds.count("open")) << "the wrappers must see the export's calls";

    int injected = 0, recovered = 0;
    for (std::size_t k = 0; k < calls.size(); ++k)
        for (const int error : {EIO, ENOSPC, EACCES, EPERM, EINTR, EROFS, EDQUOT}) {
            SCOPED_TRACE(std::to_string(k) + ": " + calls[k] + " fails with " +
                         std::strerror(error));
            const fs::path holder = prepare();
            const mode_t mask = umask(022);
            syscallfaults::arm(static_cast<int>(k), error);
            const std::string message = failuremessage([&] { exportcurve(m, "."); });
            syscallfaults::disarm();
            umask(mask);
            ++injected;
            EXPECT_TRUE(temporaries().empty());
            if (GetParam() == Setup::Device) {
                // Whatever failed, the device is still the device.
                EXPECT_EQ(fs::status("comp.txt").type(), fs::file_type::character);
                if (message.empty())
                    ++recovered;
                else
                    EXPECT_TRUE(message == "Stream write error" || message == cannotcreate(error))
                        << message;
                continue;
            }
            if (message.empty()) {
                ++recovered;
                EXPECT_EQ(readfile(holder), text);
                continue;
            }
            EXPECT_TRUE(message == "Stream write error" || message == cannotcreate(error))
                << message;
            // Both names of a file with other links keep the earlier bytes.
            if (GetParam() == Setup::HardLinkedFile) {
                EXPECT_EQ(readfile("other.txt"), kEarlier);
            }
            if (GetParam() == Setup::NoFile)
                EXPECT_FALSE(fs::exists("comp.txt"));
            else
                EXPECT_EQ(readfile(holder), kEarlier);
        }
    EXPECT_GT(injected, 0);
    RecordProperty("calls", static_cast<int>(calls.size()));
    RecordProperty("injected", injected);
    RecordProperty("recovered", recovered);
}

// Names taken by files left from crashed runs: the export tries another
// name each time, up to a hundred, and then reports the name it could not
// make rather than write anywhere else.
TEST_F(ExportTest, TakenTemporaryNamesAreRetriedAHundredTimes) {
    const Model m = fc20model(false);
    std::ofstream("comp.txt", std::ios::binary) << kEarlier;
    syscallfaults::arm(-1, 0);
    exportcurve(m, ".");
    const std::vector<std::string> calls = syscallfaults::disarm();
    // The temporary file is the second file opened.
    int opens = 0, temporary = -1;
    for (std::size_t k = 0; k < calls.size() && temporary < 0; ++k)
        if (calls[k] == "open" && ++opens == 2) temporary = static_cast<int>(k);
    ASSERT_GE(temporary, 0);
    for (const int taken : {1, 99, 100}) {
        SCOPED_TRACE(taken);
        std::ofstream("comp.txt", std::ios::binary) << kEarlier;
        syscallfaults::arm(temporary, EEXIST, taken);
        const std::string message = failuremessage([&] { exportcurve(m, "."); });
        const std::vector<std::string> made = syscallfaults::disarm();
        const auto opened = std::count(made.begin(), made.end(), "open");
        if (taken < 100) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(opened, 2 + taken);
            EXPECT_EQ(readfile("comp.txt"), comptext(m, "."));
        } else {
            EXPECT_EQ(message,
                      "Cannot create file \"" + (dir_ / "comp.txt").string() + "\". File exists");
            EXPECT_EQ(opened, 1 + 100);
            EXPECT_EQ(readfile("comp.txt"), kEarlier);
        }
        EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"});
    }
}

// The export in a child whose file size limit stops every write at `limit`
// bytes, as a full disk would. 0: it succeeded, 1: "Stream write error",
// 2: another message.
int exportunderlimit(const Model& m, rlim_t limit) {
    return inchild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fsize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fsize);
        const std::string message = failuremessage([&] { exportcurve(m, "."); });
        return message.empty() ? 0 : message == "Stream write error" ? 1 : 2;
    });
}

TEST_P(ExportFaults, TheWriteStoppingAtEveryByteOffset) {
    if (GetParam() == Setup::Device) GTEST_SKIP() << "a device has no size limit";
    const Model m = fc20model(false);
    const std::string text = comptext(m, ".");
    for (std::size_t offset = 0; offset <= text.size(); ++offset) {
        SCOPED_TRACE(offset);
        const fs::path holder = prepare();
        const int outcome = exportunderlimit(m, offset);
        ASSERT_EQ(outcome, offset == text.size() ? 0 : 1);
        EXPECT_TRUE(temporaries().empty());
        if (offset == text.size()) {
            EXPECT_EQ(readfile(holder), text);
        } else if (GetParam() == Setup::HardLinkedFile) {
            // Written in place, and the earlier bytes under both names.
            EXPECT_EQ(readfile(holder), kEarlier);
            EXPECT_EQ(readfile("other.txt"), kEarlier);
        } else if (GetParam() == Setup::NoFile) {
            EXPECT_FALSE(fs::exists("comp.txt"));
        } else {
            EXPECT_EQ(readfile(holder), kEarlier);
        }
    }
    RecordProperty("offsets", static_cast<int>(text.size() + 1));
}

INSTANTIATE_TEST_SUITE_P(Setups, ExportFaults,
                         ::testing::Values(Setup::NoFile, Setup::File, Setup::LinkToFile,
                                           Setup::HardLinkedFile, Setup::Device),
                         [](const auto& info) { return std::string(setupname(info.param)); });

// A real full file system: a small tmpfs, filled up.
TEST_F(ExportTest, AFullFileSystemKeepsTheEarlierFile) {
    const Model m = fc20model(false);
    const int outcome = infullfilesystem(
        [] { std::ofstream("comp.txt", std::ios::binary) << kEarlier; },
        [&] {
            const std::string message = failuremessage([&] { exportcurve(m, "."); });
            if (message != "Stream write error" &&
                message.find("No space left on device") == std::string::npos)
                return 4;
            for (const auto& e : fs::directory_iterator("."))
                if (e.path().filename().string().ends_with(".tmp")) return 5;
            return readfile("comp.txt") == kEarlier ? 0 : 6;
        });
    if (outcome == kNoNamespaces)
        GTEST_SKIP() << "no user namespaces here to mount a small file system in";
    EXPECT_EQ(outcome, 0) << "4: wrong message, 5: a temporary file left, 6: earlier file lost";
}

// The same with the file hard-linked under another name, which is written
// in place: room for the new bytes is taken first, so both names keep the
// earlier ones.
TEST_F(ExportTest, AFullFileSystemKeepsBothNamesOfAHardLinkedFile) {
    // More than the page the earlier bytes have: the new bytes need room the
    // full file system does not have.
    const std::string longer(10000, 'n');
    const int outcome = infullfilesystem(
        [] {
            std::ofstream("comp.txt", std::ios::binary) << kEarlier;
            fs::create_hard_link("comp.txt", "other.txt");
        },
        [&] {
            const std::string message = failuremessage([&] { writefile("comp.txt", longer); });
            if (message != "Stream write error") return 4;
            return readfile("comp.txt") == kEarlier && readfile("other.txt") == kEarlier ? 0 : 6;
        });
    if (outcome == kNoNamespaces)
        GTEST_SKIP() << "no user namespaces here to mount a small file system in";
    EXPECT_EQ(outcome, 0) << "4: wrong message, 6: the earlier bytes lost";
}

}  // namespace
}  // namespace orlith
