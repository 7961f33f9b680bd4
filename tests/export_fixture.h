// SPDX-License-Identifier: MIT
// A fresh working directory per export test, with the helpers the export
// tests share: reading files back, listing what is left, and running code in a
// child process (as another user, or with limits of its own).
#pragma once

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/common/faults.h"
#include "model/handover/export.h"
#include "tests/fixtures.h"

namespace orlith {

namespace fs = std::filesystem;

inline std::string readfile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> crlflines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

#ifndef _WIN32  // the rest switches users and mounts file systems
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
        return failuremessage([&] { exportcurve(m, "."); });
    }
    fs::path dir_, previous_;
};

// Runs body in a child process and gives its exit status (128 + the signal
// when a signal ended it).
inline int inchild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        int status = 1;
        try {
            status = body();
        } catch (...) {
            status = 99;
        }
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The unprivileged user the tests switch to when they run as root.
inline constexpr uid_t kNobody = 65534;

// In a child process: drops to the unprivileged user (the test runs as root)
// and runs body there.
inline int asnobody(const std::function<int()>& body) {
    return inchild([&] {
        if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
            setresuid(kNobody, kNobody, kNobody) != 0)
            return 98;
        return body();
    });
}

// What infullfilesystem gives when this machine has no user namespaces.
inline constexpr int kNoNamespaces = 77;

// In a child process with a user and mount namespace of its own: mounts a
// 16 KiB tmpfs, makes it the working directory, lets `prepare` put the
// earlier files there, fills what is left and runs `body`, whose result it
// gives (kNoNamespaces when the namespaces cannot be had).
inline int infullfilesystem(const std::function<void()>& prepare,
                            const std::function<int()>& body) {
    char pattern[] = "/tmp/orlith-full-XXXXXX";
    return inchild([&] {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return kNoNamespaces;
        const auto put = [](const char* file, const std::string& text) {
            const int fd = open(file, O_WRONLY);
            const bool ok =
                fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) close(fd);
            return ok;
        };
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return kNoNamespaces;
        if (mkdtemp(pattern) == nullptr) return 2;
        if (mount("tmpfs", pattern, "tmpfs", 0, "size=16k") != 0) return kNoNamespaces;
        if (chdir(pattern) != 0) return 3;
        prepare();
        {  // fill what is left
            std::ofstream filler("filler", std::ios::binary);
            const std::string block(512, 'x');
            for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
        }
        const int result = body();
        if (chdir("/") == 0 && umount(pattern) == 0) rmdir(pattern);
        return result;
    });
}

#endif  // POSIX

}  // namespace orlith
