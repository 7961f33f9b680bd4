// SPDX-License-Identifier: MIT
// The design-code list of the window.
#include <gtest/gtest.h>

#include "model/concrete/curves.h"
#include "tests/fixtures.h"
#include "tests/window_fixture.h"

namespace orlith {
namespace {

TEST_F(WindowTest, TheDesignCodeListStartsAt2002AndChangesNothingSpecified) {
    EXPECT_EQ(form->ComboBox5->geometry(), QRect(104, 144, 113, 22));
    EXPECT_EQ(form->Label10->pos(), QPoint(16, 148));
    EXPECT_EQ(form->Label10->text(), "design code");
    EXPECT_FALSE(form->ComboBox5->isEditable());
    EXPECT_EQ(form->ComboBox5->count(), 2);
    EXPECT_EQ(form->ComboBox5->itemText(0), "GB 50010-2002");
    EXPECT_EQ(form->ComboBox5->itemText(1), "GB 50010-2010");
    EXPECT_EQ(form->ComboBox5->currentIndex(), 0);
    EXPECT_EQ(form->model().designcode, DesignCode::GB2002);
    EXPECT_EQ(form->model().comstress, calculated(DesignCode::GB2002, "20", "2.0", "").comstress);
    // With 2002 the modulus field is not read: any text there is fine.
    form->Edit3->setText("not a modulus");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, Choosing2010ComputesItsCurvesWithTheModulusField) {
    form->ComboBox1->setCurrentIndex(3);  // C30: 20.1, 2.01, 30000
    form->ComboBox5->setCurrentIndex(1);
    EXPECT_TRUE(errors.isEmpty());
    const Model expected = calculated(DesignCode::GB2010, "20.1", "2.01", "30000");
    EXPECT_EQ(form->model().designcode, DesignCode::GB2010);
    EXPECT_EQ(form->model().comstress, expected.comstress);
    EXPECT_EQ(form->model().tenstrain, expected.tenstrain);
    EXPECT_EQ(form->Image1->bitmap(), expectedchart(Side::Compression));
    // A new modulus is a new calculation.
    form->Edit3->setText("35000");
    EXPECT_EQ(form->model().ec, 35000.0);
    EXPECT_EQ(form->model().comstress,
              calculated(DesignCode::GB2010, "20.1", "2.01", "35000").comstress);
    // Back to 2002: its curves again.
    form->ComboBox5->setCurrentIndex(0);
    EXPECT_EQ(form->model().comstress,
              calculated(DesignCode::GB2002, "20.1", "2.01", "").comstress);
}

TEST_F(WindowTest, A2010InputOutsideTheDomainIsReportedAndKeepsTheCurves) {
    form->ComboBox5->setCurrentIndex(1);  // 20, 2.0 and 20000
    const Model before = form->model();
    const QImage chart = form->Image1->bitmap();
    form->Edit3->setText("1");
    EXPECT_EQ(errors.back(),
              "The GB 50010-2010 curves need an elastic modulus above fc / epsc = "
              "1.361278E+004, and it is 1.000000E+000.");
    EXPECT_EQ(form->model().ec, before.ec);
    EXPECT_EQ(form->model().comstress, before.comstress);
    EXPECT_EQ(form->Image1->bitmap(), chart);
    form->Edit3->setText("2e4x");
    EXPECT_EQ(errors.back(), "'2e4x' is not a valid floating point value.");
}

}  // namespace
}  // namespace orlith
