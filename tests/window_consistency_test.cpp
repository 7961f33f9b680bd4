// SPDX-License-Identifier: MIT
// Named changes of state through the real window, each followed by the one
// invariant (tests/consistency.h): the fields, the inputs, the curves, the
// snapshot, the sheet, the data, the project and the command line on the
// saved project all agree, or all carry the warning.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "tests/consistency.h"
#include "tests/same_moment.h"
#include "tests/window_fixture.h"

namespace orlith {
namespace {

class Consistency : public WindowTest {
  protected:
    void holds(const char* after) {
        const std::vector<std::string> list = disagreements(*form);
        EXPECT_TRUE(list.empty()) << "after " << after << ":" << described(list);
    }
    void pick(int index) {
        form->ComboBox1->setCurrentIndex(index);
        emit form->ComboBox1->activated(index);
    }
    void enter(QLineEdit* field, const QString& text) {
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir directory;
};

TEST_F(Consistency, AClassChosenAfterTypedStrengths) {
    form->Edit1->setText("30");  // typed, not entered
    holds("a typed strength");
    EXPECT_TRUE(form->WarningLine->wholetext().contains("not yet computed"));
    pick(5);  // C40
    holds("C40 chosen");
    EXPECT_EQ(form->model().compeak, 26.8);
    EXPECT_FALSE(form->WarningLine->isVisible());
}

TEST_F(Consistency, AClassChosenAgainAfterTypedAndEnteredStrengths) {
    form->ComboBox5->setCurrentIndex(1);
    pick(5);
    enter(form->Edit1, "30");
    holds("fc 30 entered");
    EXPECT_EQ(form->session().inputs().classname, "");  // typed strengths now
    pick(5);
    holds("C40 chosen again");
    EXPECT_EQ(form->model().compeak, 26.8);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    holds("best fit and output data");
    EXPECT_EQ(form->Edit10->text(), "2.680E+001");  // FU: C40's fc
}

TEST_F(Consistency, TheCodeSwitchedAfterAFit) {
    pick(3);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    form->ComboBox5->setCurrentIndex(1);
    holds("2010 after a 2002 fit");
    const ReportFacts facts = form->session().facts();
    ASSERT_TRUE(facts.stale);
    EXPECT_EQ(*facts.stale,
              "Backbone set for C30 (GB 50010-2002); the curve is now C30 (GB 50010-2010) — "
              "best fit or make curve");
    form->copyparameters();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QString::fromStdString(*facts.stale)));
    holds("Copy");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The modulus typed under the 2010 code, one key at a time from 32500: the
// texts on the way ("3250", "325") give no curves and raise no box; the
// curves stay the last valid ones and the warnings line says why; leaving the
// field with such a text shows the box.
TEST_F(Consistency, TheModulusEditedUnderThe2010Code) {
    form->ComboBox5->setCurrentIndex(1);
    pick(5);
    const Model before = form->model();
    form->Edit3->setFocus();
    QTest::keyClick(form->Edit3, Qt::Key_End);
    QTest::keyClick(form->Edit3, Qt::Key_Backspace);  // 3250
    QTest::keyClick(form->Edit3, Qt::Key_Backspace);  // 325
    EXPECT_EQ(form->Edit3->text(), "325");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(form->model().comstress, before.comstress);
    EXPECT_TRUE(form->WarningLine->wholetext().startsWith(
        "⚠ The elastic modulus typed gives no curves yet: The GB 50010-2010 curves need an "
        "elastic modulus above fc / epsc"))
        << form->WarningLine->wholetext().toStdString();
    holds("325 typed");
    QTest::keyClicks(form->Edit3, "00");  // 32500 again: the curves of C40
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(form->model().comstress, before.comstress);
    EXPECT_FALSE(form->WarningLine->isVisible());
    holds("32500 typed again");
    QTest::keyClicks(form->Edit3, "x");  // 32500x: no number
    EXPECT_TRUE(errors.isEmpty());
    form->Button2->setFocus();  // the field is left
    EXPECT_EQ(errors, QStringList{"'32500x' is not a valid floating point value."});
    holds("the field left with 32500x");
    // With the 2002 curves the field keeps its own rule: each change is "input".
    form->ComboBox5->setCurrentIndex(0);
    errors.clear();
    form->Edit3->setFocus();
    form->Edit3->setText("3");
    EXPECT_TRUE(errors.isEmpty());  // the 2002 curves do not read it
    holds("3 typed with the 2002 curves");
}

TEST_F(Consistency, UndoAndRedoAcrossAClassChange) {
    pick(3);
    QTest::mouseClick(form->Button5, Qt::LeftButton);  // C30's fit
    const Backbones c30 = backbones(form->model());
    pick(5);  // C40: the fit is stale
    holds("C40 after C30's fit");
    QTest::mouseClick(form->Button2, Qt::LeftButton);  // make curve: set for C40
    holds("make curve");
    EXPECT_FALSE(form->session().facts().stale);
    form->session().undo();
    holds("undo");
    EXPECT_TRUE(identical(backbones(form->model()), c30));
    EXPECT_TRUE(form->session().facts().stale);
    form->session().redo();
    holds("redo");
    EXPECT_FALSE(form->session().facts().stale);
}

TEST_F(Consistency, AProjectOpenedThenEdited) {
    pick(3);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    form->session().setheader({"Tower A", "W3", "Li Wei", "Zhang Min", ""});
    const QString path = directory.filePath("tower.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    open();
    ASSERT_TRUE(form->openproject(path));
    holds("opened");
    EXPECT_EQ(form->session().header().engineer, "Li Wei");
    EXPECT_EQ(form->Edit1->text(), "20.1");
    form->Edit1->setText("25");
    holds("fc typed in the opened project");
    EXPECT_TRUE(form->projectmodified());
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    holds("entered");
    EXPECT_TRUE(form->session().facts().stale);
    EXPECT_TRUE(form->windowTitle().startsWith("tower.orlith*"));
}

// A stale fit in every file the window hands over: the sheet (on every
// page), the data, the project and the command line's sheet of that
// project, which is the window's, byte for byte, at one fixed moment.
TEST_F(Consistency, AStaleFitIsReportedEverywhereAndTheCommandLineAgrees) {
    pick(3);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    pick(5);
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    form->session().setheader({"Tower A", "W3", "Li Wei", "Zhang Min", "checked"});
    const QString project = directory.filePath("stale.orlith");
    ASSERT_TRUE(form->saveprojectto(project));
    holds("saved");
    const std::string stale = *form->session().facts().stale;
    // As the program and the command line name themselves, at one moment.
    std::optional<SameProgramAndMoment> same(std::in_place);
    const QString pdf = directory.filePath("window.pdf"), csv = directory.filePath("window.csv");
    form->savereportto(pdf);
    form->savereportto(csv);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(read(csv).contains(QByteArray("\r\nwarning,,1,,,,") + stale.c_str() + "\r\n"));

    for (const QString& window : {pdf, csv}) {
        const QString mine = window + ".cli" + (window.endsWith(".pdf") ? ".pdf" : ".csv");
        QProcess cli;
        cli.start(ORLITH_CLI, {"report", "--project", project, "-o", mine});
        ASSERT_TRUE(cli.waitForFinished(30000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        EXPECT_EQ(read(mine), read(window)) << window.toStdString();
    }
    same.reset();

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (int page = 1;; ++page) {
        QProcess text;
        text.start(pdftotext, {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        ASSERT_TRUE(text.waitForFinished(20000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        if (text.exitCode() != 0 || words.isEmpty()) {
            EXPECT_GE(page, 3);  // at least two pages were read
            break;
        }
        EXPECT_TRUE(words.contains(QString::fromStdString(stale).left(40))) << "page " << page;
        if (page == 1) {
            EXPECT_TRUE(words.contains("Strength class: C40"));
            EXPECT_TRUE(words.contains("Compressive strength fc,r = fck = 26.8 N/mm²"));
            EXPECT_TRUE(words.contains(project)) << "the input file";
        }
    }
}

}  // namespace
}  // namespace orlith
