// SPDX-License-Identifier: MIT
// The "Confinement" page of the window: off, nothing changes; on, every
// output of the compression side is the confined curve's.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "model/concrete/curves.h"
#include "model/handover/export.h"
#include "tests/export_fixture.h"
#include "tests/window_fixture.h"

namespace orlith {
namespace {

class Confined : public WindowTest {
  protected:
    ConfinementPage& page() { return confinementpage(); }
    // Types a text into a page field as a user would, ending with Enter.
    void type(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(Confined, OffByDefaultNothingChangesWhetherThePageWasOpenedOrNot) {
    form->ComboBox1->setCurrentIndex(3);  // C30
    form->Button5->click();               // best fit
    form->Button4->click();               // output data
    const Model unopened = form->model();
    const QImage chart = form->Image1->bitmap();
    const QStringList texts = outputs();
    EXPECT_EQ(form->ConfinementInputs, nullptr);  // not made until shown

    page();
    EXPECT_FALSE(page().ConfinedBox->isChecked());
    form->Button1->click();
    form->Button5->click();
    form->Button4->click();
    EXPECT_EQ(form->model().comstrain, unopened.comstrain);
    EXPECT_EQ(form->model().comstress, unopened.comstress);
    EXPECT_EQ(form->model().compoint, unopened.compoint);
    EXPECT_EQ(form->Image1->bitmap(), chart);
    EXPECT_EQ(outputs(), texts);
    EXPECT_TRUE(page().FccField->text().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Confined, OnTheChartFitOutputsAndCompTxtUseTheConfinedCurve) {
    form->ComboBox5->setCurrentIndex(1);  // 2010
    form->ComboBox1->setCurrentIndex(5);  // C40: 26.8, 2.39, 32500
    ConfinementPage& p = page();
    type(p.RhoSEdit, "0.012");
    EXPECT_FALSE(form->model().confined.active);  // the box is still clear
    p.ConfinedBox->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const Model& m = form->model();
    ASSERT_TRUE(m.confined.active);
    // The check case, to its eight digits.
    EXPECT_NEAR(m.confined.fcc / 37.592516, 1, 5e-8);
    EXPECT_NEAR(m.comstress[49] / 29.9686217, 1, 5e-8);
    EXPECT_EQ(p.FccField->text(), "3.759E+001");
    EXPECT_EQ(p.GainField->text(), "1.4027");
    EXPECT_EQ(p.EpscuField->text(), "2.009E-002");
    // The chart spans the confined curve: its last sample at the frame's
    // right end, its stress labels up to f'cc.
    EXPECT_EQ(form->Image1->bitmap(), expectedchart(Side::Compression));
    EXPECT_TRUE(form->chartdescription().startsWith(
        "Confined compression curve, peak stress 3.759E+001 at strain 4.793E-003."));
    // best fit ends X at the ultimate strain; output data gives its strain.
    form->Button5->click();
    EXPECT_EQ(m.compoint[4].strain, m.comstrain[49]);
    form->Button4->click();
    EXPECT_EQ(form->Edit20->text().isEmpty(), false);
    // comp.txt writes the curve the user sees, under the same header.
    QTemporaryDir directory;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
    form->Button3->click();
    QDir::setCurrent(previous);
    const std::string written = readfile((directory.path() + "/comp.txt").toStdString());
    EXPECT_EQ(written, comptext(m, "."));
    EXPECT_TRUE(written.starts_with("strain,stress\r\n4.018E-004,1.166E+001\r\n"));
    // The tension side is the code's.
    Model plain;
    calculate(plain, DesignCode::GB2010, "26.8", "2.39", "32500", ".");
    EXPECT_EQ(m.tenstress, plain.tenstress);
    // Off again: the code's curve.
    p.ConfinedBox->click();
    EXPECT_FALSE(m.confined.active);
    EXPECT_EQ(m.comstress, plain.comstress);
    EXPECT_TRUE(p.FccField->text().isEmpty());
}

TEST_F(Confined, ARefusalSaysWhyAndKeepsEverything) {
    ConfinementPage& p = page();
    p.ConfinedBox->click();
    ASSERT_TRUE(form->model().confined.active);
    const Model before = form->model();
    const QImage chart = form->Image1->bitmap();
    type(p.RhoSEdit, "0.2");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.back(),
              "The confined curve needs the volumetric ratio of hoops ρs above 0 and at most 0.1, "
              "and it is 2.000000E-001.");
    EXPECT_EQ(form->model().comstress, before.comstress);
    EXPECT_EQ(form->model().confinement.rhos, before.confinement.rhos);
    EXPECT_EQ(form->Image1->bitmap(), chart);
    // A text that is not a number is quoted as the field holds it.
    type(p.KeEdit, "0.7x");
    EXPECT_EQ(errors.back(), "'0.7x' is not a valid floating point value.");
    // The hoop grade list fills fyh.
    p.HoopList->setCurrentIndex(2);
    emit p.HoopList->activated(2);
    EXPECT_EQ(p.FyhEdit->text(), "500");
}

TEST_F(Confined, ThePageJoinsTheTabChainAfterEverythingElse) {
    ConfinementPage& p = page();
    QWidget* w = form->SaveAsButton;  // the last of the buttons
    const QWidget* expected[] = {p.ConfinedBox, p.RhoSEdit, p.FyhEdit,
                                 p.HoopList,    p.KeEdit,   p.EpsSuEdit};
    for (const QWidget* next : expected) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        EXPECT_EQ(w, next) << w->objectName().toStdString();
    }
    // Every input is named for a screen reader by its label.
    EXPECT_EQ(p.FccField->accessibleName(), "f'cc, confined strength (N/mm²)");
}

}  // namespace
}  // namespace orlith
