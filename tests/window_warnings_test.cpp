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

}  // namespace
}  // namespace orlith
