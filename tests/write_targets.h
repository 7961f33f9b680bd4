// SPDX-License-Identifier: MIT
// What can stand where a file is written, as a table that each output
// (comp.txt, the command line's -o, the report) is tested against: how each
// target is set up, what writing it must do, and the checks afterwards.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/export_fixture.h"

namespace orlith::writetargets {

namespace fs = std::filesystem;

inline const std::string kEarlier = "an earlier file\r\n";

enum class Outcome {
    Replaced,        // a new file took the name; the old inode is gone
    InPlace,         // the same inode holds the new bytes
    WrittenThrough,  // a link stays; the file it names holds the new bytes
    Device,          // a device or pipe got the bytes and is still what it was
    Refused,         // an error naming the reason; what stood there is unchanged
};

struct Target {
    const char* name;
    // Sets the target up at `file` in `dir` (the test's working directory,
    // which the unprivileged user can reach).
    std::function<void(const fs::path& dir, const fs::path& file)> prepare;
    Outcome outcome;
    const char* reason = "";  // for Refused: the system's reason the message must carry
    bool root = false;        // needs root (mknod, switching users)
    bool nobody = false;      // the write runs as the unprivileged user
    // For a pipe: the test holds its reading end while the output writes.
    bool reader = false;
};

inline void earlierfile(const fs::path& path, fs::perms perms = fs::perms::owner_read |
                                                                fs::perms::owner_write |
                                                                fs::perms::group_read) {
    std::ofstream(path, std::ios::binary) << kEarlier;
    fs::permissions(path, perms);
}

constexpr auto kAllWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read |
                           fs::perms::others_write;

// A directory that the unprivileged user can reach, with the given bits.
inline fs::path subdirectory(const fs::path& dir, const char* name, fs::perms perms) {
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path sub = dir / name;
    fs::create_directory(sub);
    fs::permissions(sub, perms);
    return sub;
}

inline void device(const fs::path& file, unsigned minor) {
    ASSERT_EQ(mknod(file.c_str(), S_IFCHR | 0666, makedev(1, minor)), 0) << std::strerror(errno);
}

// The table. A target that needs the file to stand elsewhere (a link's
// target, a file in a closed directory) puts a link at `file` where the
// output's name is fixed.
inline std::vector<Target> targets() {
    using P = const fs::path&;
    return {
        {"Nothing", [](P, P) {}, Outcome::Replaced},
        {"RegularFile", [](P, P file) { earlierfile(file); }, Outcome::Replaced},
        {"ReadOnlyFile",
         [](P, P file) { earlierfile(file, fs::perms::owner_read | fs::perms::others_read); },
         Outcome::Refused, "Permission denied", true, true},
        {"HardLinkedFile",
         [](P dir, P file) {
             earlierfile(file);
             fs::create_hard_link(file, dir / "other-link");
         },
         Outcome::InPlace},
        {"SymbolicLink",
         [](P dir, P file) {
             fs::create_directory(dir / "data");
             earlierfile(dir / "data" / "real");
             fs::create_symlink("data/real", file);
         },
         Outcome::WrittenThrough},
        {"LinkChain",
         [](P dir, P file) {
             earlierfile(dir / "real");
             fs::create_symlink(dir / "real", dir / "middle");  // absolute
             fs::create_symlink("middle", file);
         },
         Outcome::WrittenThrough},
        {"DanglingLink",
         [](P dir, P file) {
             fs::create_directory(dir / "data");
             fs::create_symlink("data/new", file);
         },
         Outcome::WrittenThrough},
        {"LinkLoop",
         [](P dir, P file) {
             fs::create_symlink("loop-b", dir / "loop-a");
             fs::create_symlink("loop-a", dir / "loop-b");
             fs::create_symlink("loop-a", file);
         },
         Outcome::Refused, "Too many levels of symbolic links"},
        {"Directory", [](P, P file) { fs::create_directory(file); }, Outcome::Refused,
         "Is a directory"},
        {"NullDevice", [](P, P file) { device(file, 3); }, Outcome::Device, "", true},
        {"FullDevice", [](P, P file) { device(file, 7); }, Outcome::Refused,
         "No space left on device", true},
        {"PipeWithAReader", [](P, P file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         Outcome::Device, "", false, false, true},
        {"PipeWithoutAReader", [](P, P file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         Outcome::Refused, "No process reads from the named pipe"},
        {"FileInAClosedDirectory",
         [](P dir, P file) {
             const fs::path closed =
                 subdirectory(dir, "closed",
                              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
             earlierfile(closed / "file", kAllWrite);
             fs::create_symlink("closed/file", file);
         },
         Outcome::WrittenThrough, "", true, true},
        {"AnotherUsersFileInAStickyDirectory",
         [](P dir, P file) {
             const fs::path sticky =
                 subdirectory(dir, "sticky", fs::perms::all | fs::perms::sticky_bit);
             earlierfile(sticky / "file", kAllWrite);
             fs::create_symlink("sticky/file", file);
         },
         Outcome::WrittenThrough, "", true, true},
        {"LongestName",
         [](P dir, P file) {
             const std::string longest(255, 'n');
             earlierfile(dir / longest);
             fs::create_symlink(longest, file);
         },
         Outcome::WrittenThrough},
    };
}

// Where the bytes end up for a link: the file the chain of links names.
inline fs::path finaltarget(const fs::path& file) {
    fs::path path = file;
    for (int i = 0; i < 40 && fs::is_symlink(fs::symlink_status(path)); ++i) {
        const fs::path next = fs::read_symlink(path);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Runs one target through an output. `write` writes `file` (absolute) and
// gives the message of its failure or an empty text; `bytes` is what it must
// write. Checks the outcome, the earlier bytes where they must stay, and that
// no temporary file is left anywhere in `dir`.
inline void check(const Target& target, const fs::path& dir, const fs::path& file,
                  const std::string& bytes,
                  const std::function<std::string(const fs::path&)>& write) {
    SCOPED_TRACE(target.name);
    target.prepare(dir, file);
    if (testing::Test::HasFatalFailure()) return;
    struct stat before {};
    const bool existed = stat(file.c_str(), &before) == 0;
    int pipe = -1;
    if (target.reader) pipe = open(file.c_str(), O_RDONLY | O_NONBLOCK);
    std::string message;
    if (target.nobody) {
        // The message comes back through a pipe from the child.
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const int status = asnobody([&] {
            const std::string m = write(file);
            return ::write(channel[1], m.data(), m.size()) == static_cast<ssize_t>(m.size()) ? 0
                                                                                             : 5;
        });
        close(channel[1]);
        char buffer[4096];
        ssize_t n;
        while ((n = read(channel[0], buffer, sizeof buffer)) > 0) message.append(buffer, n);
        close(channel[0]);
        ASSERT_EQ(status, 0);
    } else {
        message = write(file);
    }
    std::string received;
    if (pipe >= 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(pipe, buffer, sizeof buffer)) > 0) received.append(buffer, n);
        close(pipe);
    }
    struct stat after {};
    const bool exists = stat(file.c_str(), &after) == 0;
    switch (target.outcome) {
        case Outcome::Replaced:
            EXPECT_EQ(message, "");
            EXPECT_EQ(readfile(file), bytes);
            EXPECT_TRUE(S_ISREG(after.st_mode));
            if (existed) {
                EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
            }
            break;
        case Outcome::InPlace:
            EXPECT_EQ(message, "");
            EXPECT_EQ(readfile(file), bytes);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_nlink, before.st_nlink);
            break;
        case Outcome::WrittenThrough:
            EXPECT_EQ(message, "");
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
            EXPECT_EQ(readfile(finaltarget(file)), bytes);
            break;
        case Outcome::Device:
            EXPECT_EQ(message, "");
            EXPECT_TRUE(exists && !S_ISREG(after.st_mode));
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
            if (target.reader) {
                EXPECT_EQ(received, bytes);
            }
            break;
        case Outcome::Refused:
            EXPECT_NE(message.find(target.reason), std::string::npos) << message;
            EXPECT_EQ(exists, existed);
            if (existed) {
                EXPECT_EQ(after.st_mode, before.st_mode);
                EXPECT_EQ(after.st_rdev, before.st_rdev);
                if (S_ISREG(after.st_mode)) {
                    EXPECT_EQ(readfile(file), kEarlier);
                }
            }
            break;
    }
    for (const auto& e :
         fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

// Gives each target to `test` in a fresh directory of its own, skipping
// (visibly, in the test's output) those that need root when not root.
inline void foreachtarget(const std::function<void(const Target&, const fs::path& dir)>& test) {
    int skipped = 0;
    for (const Target& target : targets()) {
        if (target.root && geteuid() != 0) {
            ++skipped;
            continue;
        }
        char pattern[] = "/tmp/orlith-targets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const fs::path dir = pattern;
        // Reachable by the unprivileged user, who may not add files to it.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        test(target, dir);
        fs::remove_all(dir);
    }
    if (skipped > 0)
        std::printf("[  SKIPPED ] %d targets that need root (mknod, another user)\n", skipped);
}

}  // namespace orlith::writetargets
