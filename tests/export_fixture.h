// SPDX-License-Identifier: MIT
// A fresh working directory per export test, with the helpers the export
// tests share: reading files back, listing what is left, and running code in a
// child process (as another user, or with limits of its own).
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/export.h"
#include "model/faults.h"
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

inline Model fc20() {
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

}  // namespace orlith
