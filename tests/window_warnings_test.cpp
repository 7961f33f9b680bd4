// SPDX-License-Identifier: MIT
// The window says when its results are not what they claim: a backbone set
// for other curves, a backbone the analysis program will not take; in the
// warning line, the table, the chart's description, the copy and the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/window_fixture.h"

namespace orlith {
namespace {

class WindowWarnings : public WindowTest {
  protected:
    void fitC30() {
        form->ComboBox1->setCurrentIndex(3);  // C30
        form->Button5->click();
    }
    QString reportcsv() {
        QTemporaryDir directory;
        const QString path = directory.filePath("r.csv");
        form->savereportto(path);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

constexpr const char* kStale =
    "Backbone set for C30; the curve is now C40 — best fit or make curve";

TEST_F(WindowWarnings, AFitThenAnotherClassIsStaleEverywhereUntilFittedAgain) {
    fitC30();
    EXPECT_FALSE(form->WarningLine->isVisible());
    EXPECT_FALSE(reportcsv().contains("\r\nwarning,"));

    form->ComboBox1->setCurrentIndex(5);  // C40
    EXPECT_TRUE(form->WarningLine->isVisible());
    EXPECT_EQ(form->WarningLine->wholetext(), QString("⚠ ") + kStale);
    EXPECT_TRUE(form->chartdescription().endsWith(QString("Warning: ") + kStale + "."));
    EXPECT_TRUE(reportcsv().contains(QString("\r\nwarning,,1,,,,") + kStale + "\r\n"));
    form->copyparameters();
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith(QString("Warnings: ") + kStale + "\n"));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(kStale));

    // Back to the class it was fitted for: not stale.
    form->ComboBox1->setCurrentIndex(3);
    EXPECT_FALSE(form->WarningLine->isVisible());
    // Another class and a fit there: nothing to say; undoing the fit brings
    // back the C30 backbone, stale again.
    form->ComboBox1->setCurrentIndex(5);
    form->Button5->click();
    EXPECT_FALSE(form->WarningLine->isVisible());
    form->undostack()->undo();
    EXPECT_EQ(form->WarningLine->wholetext(), QString("⚠ ") + kStale);
    form->undostack()->redo();
    EXPECT_FALSE(form->WarningLine->isVisible());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowWarnings, ThePdfSheetCarriesThemAtTheTop) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    fitC30();
    form->ComboBox1->setCurrentIndex(5);  // C40
    QTemporaryDir directory;
    const QString path = directory.filePath("sheet.pdf");
    form->savereportto(path);
    QProcess run;
    run.start(pdftotext, {"-layout", path, "-"});
    ASSERT_TRUE(run.waitForFinished(10000));
    const QString text = QString::fromUtf8(run.readAllStandardOutput());
    const qsizetype warning = text.indexOf(kStale);
    ASSERT_GE(warning, 0) << text.toStdString();
    EXPECT_LT(warning, text.indexOf("Inputs"));  // above everything else
    EXPECT_LT(text.indexOf("Warnings"), warning);
}

TEST_F(WindowWarnings, ACodeChangeAfterAFitAndMakeCurveAfterIt) {
    fitC30();
    form->ComboBox5->setCurrentIndex(1);  // 2010
    EXPECT_EQ(form->WarningLine->wholetext(),
              "⚠ Backbone set for C30 (GB 50010-2002); the curve is now C30 (GB 50010-2010) — "
              "best fit or make curve");
    // "make curve" sets the (fixed) defaults for the curve now shown.
    form->Button2->click();
    EXPECT_FALSE(form->WarningLine->isVisible());
    EXPECT_EQ(form->undostack()->count(), 2);  // the fit, and make curve
}

TEST_F(WindowWarnings, ATypedPointBeyondItsNeighbourIsMarkedInTheTable) {
    form->Button2->click();  // the defaults: U at strain 0.0012
    form->PageControl2->setCurrentWidget(form->TabSheet4);
    ASSERT_NE(form->BackboneGrid, nullptr);
    form->BackboneGrid->item(0, 0)->setText("0.002");  // Y's strain
    ASSERT_EQ(form->model().compoint[0].strain, 0.002);
    const QString reason =
        "The compression backbone has Y's strain 0.002 not below U's 0.0012; the analysis "
        "program needs Y < U ≤ L < R ≤ X";
    EXPECT_EQ(form->WarningLine->wholetext(), "⚠ " + reason);
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{1, 0}}) {
        EXPECT_EQ(form->BackboneGrid->item(row, column)->toolTip(), reason);
        EXPECT_EQ(form->BackboneGrid->item(row, column)->background().color(),
                  QColor(255, 200, 200));
    }
    EXPECT_TRUE(form->BackboneGrid->item(0, 1)->toolTip().isEmpty());
    // The whole list, also for a screen reader.
    EXPECT_EQ(form->WarningLine->accessibleDescription(), reason);
    form->undostack()->undo();
    EXPECT_FALSE(form->WarningLine->isVisible());
    EXPECT_TRUE(form->BackboneGrid->item(0, 0)->toolTip().isEmpty());
}

TEST_F(WindowWarnings, TheExportSaysWhereComptxtWent) {
    QTemporaryDir directory;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
    form->Button3->click();
    QDir::setCurrent(previous);
    EXPECT_TRUE(form->SavedNote->isVisible());
    EXPECT_EQ(form->SavedNote->text(),
              "Saved to " + QDir::toNativeSeparators(QDir(directory.path()).filePath("comp.txt")));
    // Below the pages, not in the tab bar.
    EXPECT_GT(form->SavedNote->mapTo(form.get(), QPoint()).y(),
              form->PageControl2->mapTo(form.get(), QPoint()).y() +
                  form->PageControl2->tabBar()->height());
}

// Through the window, as through the model and the command line: inputs
// outside the formulas' domain are refused by "input" with the bound and
// change nothing; well-formed ones outside the code's range, or a tensile
// strength above a quarter of fc, are computed with their warnings.
TEST_F(WindowWarnings, DomainRefusalsAndStrengthWarnings) {
    struct Case {
        const char* name;
        int code;  // index of the design code list
        const char *fc, *ft, *ec;
        const char* refusal;  // the box's text's beginning, or none
        const char* warning;  // a warning on the line, or none
    };
    const Case cases[] = {
        {"Fc5Code2002", 0, "5", "0.5", "20000",
         "The GB 50010-2002 curves need fc from 8.742 to 182.2 N/mm²", nullptr},
        {"Ft20Code2002", 0, "26.8", "20", "20000",
         "The GB 50010-2002 curves need ft from 0.006849 to 14.54 N/mm²", nullptr},
        {"Fc300Code2010", 1, "300", "3", "32500",
         "The GB 50010-2010 curves need fc within the range they cover (20 to 80 N/mm²)", nullptr},
        {"Fc5Code2010", 1, "5", "0.5", "20000", "The GB 50010-2010 curves need fc above 9.313",
         nullptr},
        {"Ft20Code2010", 1, "26.8", "20", "32500", nullptr,
         "ft 20 N/mm² is more than a quarter of fc 26.8 N/mm²; concrete's is about a tenth"},
        {"Ft0_9Code2010", 1, "20", "0.9", "25500", nullptr,
         "ft 0.9 N/mm² lies outside the range the GB 50010-2010 curves cover (1 to 4 N/mm²)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        form->ComboBox5->setCurrentIndex(c.code);
        const Model before = form->model();
        form->Edit1->setText(c.fc);
        form->Edit2->setText(c.ft);
        form->Edit3->setText(c.ec);  // computes
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        if (c.refusal) {
            ASSERT_FALSE(errors.isEmpty());
            EXPECT_TRUE(errors.back().startsWith(QString::fromUtf8(c.refusal)))
                << errors.back().toStdString();
            EXPECT_EQ(form->model().comstress, before.comstress);
            EXPECT_TRUE(form->WarningLine->wholetext().contains("not yet computed"));
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            EXPECT_TRUE(form->WarningLine->toolTip().contains(QString::fromUtf8(c.warning)))
                << form->WarningLine->toolTip().toStdString();
        }
    }
}

}  // namespace
}  // namespace orlith
