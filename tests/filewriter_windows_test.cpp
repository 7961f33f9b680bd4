// SPDX-License-Identifier: MIT
// The one writer on Windows: what each kind of target does, in a folder whose
// name has spaces and Chinese characters, with the cases only Windows has (a
// file another program holds without sharing, the read-only attribute, a
// path past MAX_PATH).
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/handover/export.h"
#include "model/io/filewriter.h"
#include "tests/fixtures.h"

namespace orlith {
namespace {

namespace fs = std::filesystem;

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Read back through the "\\?\" form, so a path of any length can be read.
std::wstring longform(const fs::path& path) {
    return LR"(\\?\)" + path.wstring();
}

std::string readback(const fs::path& path) {
    const HANDLE file = CreateFileW(longform(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<cannot open: " + std::to_string(GetLastError()) + ">";
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

// Removes a folder and all in it, through the long form (which the standard
// library's remove_all does not take here).
void removetree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removetree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

void put(const fs::path& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(longform(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    CloseHandle(file);
}

// What writefile threw, "" when it wrote.
struct Outcome {
    std::string message, reason;
    WriteError::Stage stage = WriteError::Stage::Create;
};
Outcome writing(const fs::path& target, const std::string& bytes) {
    try {
        writefile(utf8(target), bytes);
        return {};
    } catch (const WriteError& e) {
        return {e.message(), e.reason(), e.stage()};
    }
}

// Each test in a fresh folder "项目 1 <process> <tick>" under the temporary
// folder: CTest runs two test processes at once.
class WindowsWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               fs::path(u8"项目 1 " + std::u8string(reinterpret_cast<const char8_t*>(
                                          (std::to_string(GetCurrentProcessId()) + " " +
                                           std::to_string(GetTickCount64()))
                                              .c_str())));
        removetree(longform(dir_));
        ASSERT_TRUE(fs::create_directories(dir_));
    }
    void TearDown() override { removetree(longform(dir_)); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(utf8(e.path().filename()));
        return names;
    }
    fs::path dir_;
};

TEST_F(WindowsWriterTest, NewAndEarlierFilesInAFolderWithChineseAndSpaces) {
    struct Case {
        const char* name;
        const char* earlier;  // nullptr: no file there before
    };
    const Case cases[] = {{"NoEarlierFile", nullptr}, {"EarlierFile", "earlier bytes, longer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir_ / fs::path(u8"结果 comp.txt");
        if (c.earlier) put(target, c.earlier);
        EXPECT_EQ(writing(target, "new\r\nbytes\r\n").message, "");
        EXPECT_EQ(readback(target), "new\r\nbytes\r\n");
        EXPECT_EQ(entries(), std::vector<std::string>{"结果 comp.txt"}) << "a temporary left";
        fs::remove(target);
    }
}

TEST_F(WindowsWriterTest, ExportWritesCompTxtInTheWorkingFolder) {
    const Model m = fc20model(false);
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);
    EXPECT_EQ(failuremessage([&] { exportcurve(m, "."); }), "");
    fs::current_path(previous);
    EXPECT_EQ(readback(dir_ / "comp.txt"), comptext(m, "."));
    EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"});
}

// A file that cannot be replaced now: the system's reason in the usual form,
// and the earlier file byte for byte, with nothing left beside it.
TEST_F(WindowsWriterTest, HeldOrReadOnlyFilesFailAndKeepTheirBytes) {
    struct Case {
        const char* name;
        DWORD share;  // how another program holds the file open; ~0: not open
        DWORD attributes;
    };
    const Case cases[] = {
        {"HeldWithoutSharing", 0, FILE_ATTRIBUTE_NORMAL},
        {"HeldSharingReadsOnly", FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL},
        {"ReadOnlyAttribute", ~DWORD{0}, FILE_ATTRIBUTE_READONLY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir_ / "comp.txt";
        put(target, "the earlier comp.txt");
        SetFileAttributesW(target.c_str(), c.attributes);
        HANDLE holder = INVALID_HANDLE_VALUE;
        if (c.share != ~DWORD{0}) {
            holder = CreateFileW(target.c_str(), GENERIC_READ, c.share, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        }
        const Outcome outcome = writing(target, "new bytes");
        if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
        EXPECT_EQ(outcome.stage, WriteError::Stage::Create);
        EXPECT_FALSE(outcome.reason.empty());
        EXPECT_NE(outcome.reason.back(), '.') << "the reason's full stop is cut, as elsewhere";
        EXPECT_EQ(outcome.message,
                  "Cannot create file \"" + utf8(target) + "\". " + outcome.reason);
        EXPECT_EQ(readback(target), "the earlier comp.txt");
        EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"}) << "a temporary left";
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove(target);
    }
}

TEST_F(WindowsWriterTest, APathLongerThanMaxPath) {
    fs::path folder = dir_;
    for (int i = 0; folder.wstring().size() < 300; ++i) {
        folder /= fs::path(u8"第" + std::u8string(40, u8'x'));
        ASSERT_TRUE(CreateDirectoryW(longform(folder).c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
    }
    const fs::path target = folder / "comp.txt";
    ASSERT_GT(target.wstring().size(), std::size_t{MAX_PATH});
    EXPECT_EQ(writing(target, "far down").message, "");
    EXPECT_EQ(readback(target), "far down");
    EXPECT_EQ(writing(target, "again").message, "") << "replacing it there too";
    EXPECT_EQ(readback(target), "again");
}

// Names as long as a folder entry can be, where the usual temporary name
// would be longer: new, and over an earlier file. NTFS takes 255 UTF-16
// units; Wine's folders are Linux's, which take 255 bytes of UTF-8, so every
// name here (and its temporary one) is within both.
TEST_F(WindowsWriterTest, NamesAtTheLongestAFolderTakes) {
    struct Case {
        const char* name;
        std::wstring file;
    };
    const Case cases[] = {{"Ascii255", std::wstring(255, L'a')},
                          {"Ascii244", std::wstring(244, L'b')},
                          {"Chinese80", std::wstring(80, L'\u5f20')},
                          // 253 units; the cut for the temporary name falls inside the pair.
                          {"SurrogatePairAtTheCut",
                           std::wstring(239, L'c') + L"\U0001F600" + std::wstring(12, L'd')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = dir_ / c.file;
        EXPECT_EQ(writing(target, "first").message, "");
        EXPECT_EQ(writing(target, "second").message, "");
        EXPECT_EQ(readback(target), "second");
        EXPECT_EQ(entries().size(), 1u) << "a temporary left";
        fs::remove(target);
    }
}

TEST_F(WindowsWriterTest, AFolderAtTheNameIsAnErrorAndStays) {
    const fs::path target = dir_ / "comp.txt";
    fs::create_directory(target);
    const Outcome outcome = writing(target, "bytes");
    EXPECT_EQ(outcome.message, "Cannot create file \"" + utf8(target) + "\". " + outcome.reason);
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(entries(), std::vector<std::string>{"comp.txt"});
}

TEST_F(WindowsWriterTest, HardLinksStayLinkedAndTheDeviceIsWrittenInPlace) {
    const fs::path target = dir_ / "comp.txt";
    const fs::path other = dir_ / "linked.txt";
    put(target, "earlier");
    ASSERT_TRUE(CreateHardLinkW(other.c_str(), target.c_str(), nullptr));
    EXPECT_EQ(writing(target, "through both names").message, "");
    EXPECT_EQ(readback(target), "through both names");
    EXPECT_EQ(readback(other), "through both names");

    EXPECT_EQ(writing("NUL", "into nothing").message, "");
}

}  // namespace
}  // namespace orlith
