// SPDX-License-Identifier: MIT
// The one writer: every kind of target through comp.txt's export, names at
// the file system's limit, and /dev/stdout on a pipe.
#include "model/io/filewriter.h"

#include <gtest/gtest.h>

#include "model/handover/export.h"
#include "tests/export_fixture.h"
#include "tests/write_targets.h"

namespace orlith {
namespace {

using writetargets::Target;

TEST(FileWriter, EveryTargetThroughTheExport) {
    const Model m = fc20model(false);
    const std::string bytes = comptext(m, ".");
    writetargets::foreachtarget([&](const Target& target, const fs::path& dir) {
        writetargets::check(target, dir, dir / "comp.txt", bytes, [&](const fs::path& file) {
            const fs::path previous = fs::current_path();
            fs::current_path(file.parent_path());
            std::string message;
            try {
                exportcurve(m, ".");
            } catch (const WriteError& e) {
                // The window's messages stay as they were; the reason is
                // checked through the fuller text.
                const bool specified = e.stage() == WriteError::Stage::Write
                                           ? e.message() == "Stream write error"
                                           : e.message() == "Cannot create file \"" +
                                                                file.string() + "\". " + e.reason();
                message = (specified ? "" : "UNEXPECTED MESSAGE ") + e.described();
            }
            fs::current_path(previous);
            return message;
        });
    });
}

class FileWriterTest : public ExportTest {};

TEST_F(FileWriterTest, NamesAtTheLongestTheFileSystemTakes) {
    struct Case {
        const char* name;
        std::string file;
    };
    std::string han;  // 85 three-byte characters: 255 bytes
    for (int i = 0; i < 85; ++i) han += "\xe5\xbc\xa0";
    const Case cases[] = {{"Ascii255", std::string(255, 'a')},
                          {"Ascii243", std::string(243, 'b')},
                          {"Chinese255", han},
                          {"Ascii244WithAnEarlierFile", std::string(244, 'c')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name).find("Earlier") != std::string::npos)
            std::ofstream(c.file) << "earlier";
        EXPECT_EQ(failuremessage([&] { writefile(c.file, "new bytes"); }), "");
        EXPECT_EQ(readfile(c.file), "new bytes");
    }
    EXPECT_EQ(entries().size(), std::size(cases));
}

TEST_F(FileWriterTest, ANameTooLongForTheFileSystemIsReported) {
    const std::string name(256, 'a');
    EXPECT_EQ(failuremessage([&] { writefile(name, "x"); }),
              "Cannot create file \"" + (dir_ / name).string() + "\". File name too long");
    EXPECT_TRUE(entries().empty());
}

TEST_F(FileWriterTest, StandardOutputOnAPipeIsWrittenToThePipe) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const int status = inchild([&] {
        close(channel[0]);
        if (dup2(channel[1], 1) < 0) return 3;
        return failuremessage([] { writefile("/dev/stdout", "through the pipe"); }).empty() ? 0 : 4;
    });
    close(channel[1]);
    char buffer[64] = {};
    const ssize_t n = read(channel[0], buffer, sizeof buffer);
    close(channel[0]);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(buffer, n > 0 ? n : 0), "through the pipe");
}

TEST_F(FileWriterTest, TheOtherOutputsNameTheFileAndTheReasonOfAFailedWrite) {
    if (geteuid() != 0) GTEST_SKIP() << "mknod needs root";
    ASSERT_EQ(mknod("full", S_IFCHR | 0666, makedev(1, 7)), 0);
    try {
        writefile("full", "x");
        ADD_FAILURE() << "a full device took the bytes";
    } catch (const WriteError& e) {
        EXPECT_EQ(e.message(), "Stream write error");
        EXPECT_EQ(e.described(), "Cannot write file \"" + (dir_ / "full").string() +
                                     "\". No space left on device");
    }
}

}  // namespace
}  // namespace orlith
