// SPDX-License-Identifier: MIT
#include "project/systemnames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "tests/fixtures.h"

namespace orlith {
namespace {

TEST(SystemNames, TextNamesAreTheirOwnBytes) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QString::fromUtf8("\xe6\x9f\xb1 column.orlith"));  // 柱
    EXPECT_EQ(chosenname(name), name.toStdString());
    EXPECT_EQ(argumentname(name, {}), name.toStdString());
    EXPECT_EQ(droppedname(QUrl::fromLocalFile(name)), name.toStdString());
    EXPECT_EQ(shownlastpart(name.toStdString()), QString::fromUtf8("\xe6\x9f\xb1 column.orlith"));
    EXPECT_EQ(QDir(folderof(name.toStdString())), QDir(dir.path()));
    EXPECT_EQ(folderof("alone.orlith"), ".");
    EXPECT_EQ(folderof("/top.orlith"), "/");
}

#ifndef _WIN32  // names that are bytes: POSIX
// A scratch folder with names that are not UTF-8 (GBK: 柱 \xd6\xf9 and
// 梁 \xc1\xba; Latin-1: été \xe9t\xe9), the way Qt shows them (each such
// byte as U+FFFD) and the file system has them.
class ByteNames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = QFile::encodeName(dir.path()).toStdString() + "/";
        shownfolder = dir.path() + "/";
    }
    void TearDown() override {
        // Qt could not remove them.
        for (auto it = made.rbegin(); it != made.rend(); ++it) ::remove(it->c_str());
    }
    std::string file(const std::string& name) {
        const std::string full = folder + name;
        std::ofstream(full) << name;
        made.push_back(full);
        return full;
    }
    std::string folderin(const std::string& name) {
        const std::string full = folder + name;
        EXPECT_EQ(mkdir(full.c_str(), 0700), 0);
        made.push_back(full);
        return full;
    }
    static QString asqtshows(const std::string& name) {
        return QFile::decodeName(QByteArray::fromStdString(name));
    }
    QTemporaryDir dir;
    std::string folder;
    QString shownfolder;
    std::vector<std::string> made;
};

TEST_F(ByteNames, ADialogsChoiceIsFoundAgainAmongItsFoldersNames) {
    const std::string column = file("\xd6\xf9.orlith");
    const QString chosen = asqtshows(column);
    ASSERT_TRUE(chosen.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(chosenname(chosen), column);
    // A folder whose own name is not text, holding such a file.
    const std::string summer = folderin("\xe9t\xe9");
    const std::string beam = file("\xe9t\xe9/\xc1\xba.orlith");
    EXPECT_EQ(chosenname(asqtshows(beam)), beam);
    // A new name (no file matches): written as it reads.
    const QString fresh =
        asqtshows(summer) + "/" + QString(QChar::ReplacementCharacter) + ".orlith";
    EXPECT_EQ(chosenname(fresh), summer + "/\xef\xbf\xbd.orlith");
    EXPECT_TRUE(nameexists(column));
    EXPECT_TRUE(nameexists(beam));
    EXPECT_FALSE(nameexists(folder + "\xd6.orlith"));
}

TEST_F(ByteNames, NamesThatLookAlikeAreRefusedNamingThem) {
    const std::string column = file("\xd6\xf9.orlith"), beam = file("\xc1\xba.orlith");
    // Both are shown as "??.orlith": which one was chosen cannot be known.
    ASSERT_EQ(asqtshows(column), asqtshows(beam));
    EXPECT_EQ(failuremessage([&] { chosenname(asqtshows(column)); }),
              shownfilename(dir.path().toStdString()) +
                  ": the names \"\\xc1\\xba.orlith\", \"\\xd6\\xf9.orlith\" look alike here; "
                  "rename all but one of them to choose it");
}

TEST_F(ByteNames, ArgumentsAndDropsKeepTheirBytes) {
    const std::string column = file("\xd6\xf9.orlith"), beam = file("\xc1\xba.orlith");
    // The raw argument that Qt read as the value; the last one when several
    // read alike, as the last option given is the one that counts.
    const std::vector<std::string_view> raw = {"--class", column, "other.orlith", beam};
    EXPECT_EQ(argumentname(asqtshows(beam), raw), beam);
    EXPECT_EQ(argumentname("other.orlith", raw), "other.orlith");
    EXPECT_EQ(argumentname("unmatched.orlith", raw), "unmatched.orlith");
    // A drop: the URI list keeps the bytes percent-encoded.
    const QByteArray encoded = "file://" + QByteArray::fromStdString(folder).toPercentEncoding("/");
    EXPECT_EQ(droppedname(QUrl(encoded + "%D6%F9.orlith")), column);
    EXPECT_EQ(droppedname(QUrl::fromEncoded(encoded + "%C1%BA.orlith")), beam);
}

TEST_F(ByteNames, AbsoluteNamesAndWhatIsShown) {
    const std::string column = file("\xd6\xf9.orlith");
    EXPECT_EQ(absolutename(column), column);
    char* here = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    EXPECT_EQ(absolutename("\xd6\xf9.orlith"), folder + "\xd6\xf9.orlith");
    EXPECT_EQ(chdir(here), 0);
    free(here);
    EXPECT_EQ(shownlastpart(column), "\\xd6\\xf9.orlith");
    EXPECT_EQ(shownname(column), shownfolder + "\\xd6\\xf9.orlith");
    const std::string summer = folderin("\xe9t\xe9");
    EXPECT_EQ(folderof(summer + "/x.orlith"), QString());  // Qt cannot reach it by its text
    EXPECT_EQ(folderof(column), dir.path());
}
#endif

}  // namespace
}  // namespace orlith
