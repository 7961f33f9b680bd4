// SPDX-License-Identifier: MIT
// The window as people meet it: readable results, dark palettes, comma
// locales, the error box, high device pixel ratios, screen readers and the
// keyboard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "model/backbone/backbone.h"
#include "tests/window_fixture.h"
#include "ui/jpeg.h"

namespace orlith {
namespace {

// How far a field scrolled its text: the character shown at its left edge
// (inside its frame of one pixel; the output fields give their margins to
// the text).
int firstshown(QLineEdit* field) {
    field->grab();  // a paint, which is when a line edit decides its scrolling
    return field->cursorPositionAt(QPoint(1, field->height() / 2));
}

TEST_F(WindowTest, OutputFieldsShowTheirTextFromTheFirstCharacter) {
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    form->Edit1->setText("");  // the focus elsewhere does not matter
    // A negative FR/FU: R below the origin.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(249, 134));
    QTest::mouseMove(form->Image1, QPoint(249, 220));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(249, 220));
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    ASSERT_TRUE(errors.isEmpty());
    ASSERT_TRUE(form->Edit20->text().startsWith('-'));
    for (int n = 6; n <= 20; ++n) {
        QLineEdit* field = form->outputfield(n);
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(firstshown(field), 0);
        EXPECT_TRUE(field->toolTip().contains(field->text()));
    }
    // Even the narrowest field, the tension FR/FU, holds its whole text
    // (window_fields_test.cpp measures every field).
    EXPECT_LE(form->Edit19->fontMetrics().horizontalAdvance(form->Edit19->text()),
              form->Edit19->width() - 4);
}

TEST_F(WindowTest, OutputFieldsAreNamedForScreenReadersFromTheOutputTable) {
    const std::pair<QLineEdit*, const char*> named[] = {
        {form->Edit6, "Compression E (stress of point Y divided by its strain)"},
        {form->Edit9, "Compression FY (stress of point Y)"},
        {form->Edit7, "Tension FY (stress of point Y)"},
        {form->Edit12, "Tension DX (strain of point X)"},
        {form->Edit20, "Compression FR/FU (stress of point R divided by the stress of point U)"}};
    for (const auto& [field, name] : named) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), name);
        EXPECT_EQ(field->toolTip(), name);
    }
}

TEST_F(WindowTest, InputsAreNamedByTheirLabels) {
    const std::pair<QWidget*, const char*> named[] = {
        {form->ComboBox1, "concrete class"}, {form->Edit1, "comprs strength"},
        {form->Edit2, "tensile strength"},   {form->Edit3, "elastic modul"},
        {form->ComboBox4, "unit system"},    {form->ComboBox3, "curve type"},
        {form->ComboBox5, "design code"}};
    for (const auto& [widget, name] : named) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(labelof(widget), name);  // then the group box, where there is one
        // A field is named by its label; a list, as usual, by its item.
        if (qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(reader->text(QAccessible::Name), name);
        }
    }
}

TEST_F(WindowTest, ThePicturesReadAsNamedGraphics) {
    for (const auto& [shown, name] :
         {std::pair{static_cast<QWidget*>(form->Image2), "Reference picture: basic relationship"},
          {static_cast<QWidget*>(form->Image3), "Reference picture: strength loss"}}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Graphic) << name;
        EXPECT_EQ(reader->text(QAccessible::Name), name);
    }
}

TEST_F(WindowTest, TheChartDescribesTheShownSidesPoints) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form->Image1);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Chart);
    EXPECT_EQ(reader->text(QAccessible::Name), "Stress-strain chart");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const QString compression = reader->text(QAccessible::Description);
    EXPECT_TRUE(
        compression.startsWith("Compression curve, peak stress 2.000E+001 at strain "
                               "1.468E-003."))
        << compression.toStdString();
    EXPECT_TRUE(compression.contains("Point U: strain 1.200E-003, stress 1.000E+001."));
    // Kept current: during a drag, and for the other side.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(67, 134));
    QTest::mouseMove(form->Image1, QPoint(80, 100));
    EXPECT_NE(reader->text(QAccessible::Description), compression);
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(80, 100));
    form->ComboBox3->setCurrentIndex(1);
    EXPECT_TRUE(
        reader->text(QAccessible::Description).contains("Tension curve, peak stress 2.000E+000"));
    EXPECT_TRUE(reader->text(QAccessible::Description).contains("Point X: strain 1.800E-004"));
}

TEST_F(WindowTest, EnterInAStrengthFieldRunsInput) {
    for (QLineEdit* field : {form->Edit1, form->Edit2, form->Edit3}) {
        SCOPED_TRACE(field->objectName().toStdString());
        form->Edit1->setText(field == form->Edit1 ? "30" : "25");
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(form->model().fc, field == form->Edit1 ? 30.0 : 25.0);
        EXPECT_EQ(form->model().compeak, form->model().fc);
    }
    EXPECT_TRUE(errors.isEmpty());
}

// The error box as it really comes up: the text of the next box shown.
QString nexterrorbox(const std::function<void()>& action, Qt::TextFormat* format = nullptr) {
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        if (format) *format = box->textFormat();
        box->accept();
    });
    action();
    return text;
}

TEST(WindowFont, MakingTheWindowLeavesTheApplicationsFontAsItWas) {
    const QFont before = QGuiApplication::font();
    TForm1 form;
    EXPECT_EQ(QGuiApplication::font(), before);
    EXPECT_EQ(form.Edit1->font().family(), form.font().family());
    EXPECT_EQ(form.Edit1->font().pixelSize(), 11);
}

TEST(ErrorBox, ShowsTheMessageAsPlainText) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    form.Edit1->setText("<b>2</b>");
    Qt::TextFormat format = Qt::AutoText;
    const QString text = nexterrorbox([&] { form.Button1Click(); }, &format);
    EXPECT_EQ(text, "'<b>2</b>' is not a valid floating point value.");
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(StartUp, TheFirstCalculationRunsOnceTheWindowIsOnTheScreen) {
    TForm1 form;
    bool visible = false, exposed = false;
    QStringList errors;
    form.reporterror = [&](const QString& text) {
        errors << text;
        visible = form.isVisible();
        exposed = form.windowHandle() && form.windowHandle()->isExposed();
    };
    form.Edit2->setText("x");
    form.show();
    EXPECT_TRUE(errors.isEmpty());  // not yet: it is queued behind the show
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{"'x' is not a valid floating point value."});
    EXPECT_TRUE(visible);
    EXPECT_TRUE(exposed);
    // Shown again after a hide: no second start-up calculation.
    form.hide();
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.size(), 1);
}

class CommaLocale : public WindowTest {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowTest::SetUp();
    }
};

TEST_F(CommaLocale, StartsWithItsOwnTextsReadable) {
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(form->separator(), ",");
    EXPECT_EQ(form->Edit1->text(), "20");
    EXPECT_EQ(form->Edit2->text(), "2,0");
    EXPECT_EQ(form->Edit3->text(), "20000");
    EXPECT_EQ(form->model().ft, 2.0);
    EXPECT_EQ(form->Image1->bitmap(), expectedchart(Side::Compression));
}

TEST_F(CommaLocale, ClassPresetsAreWrittenWithTheCommaAndReadBack) {
    form->ComboBox1->setCurrentIndex(4);  // C35
    EXPECT_EQ(form->Edit1->text(), "23,4");
    EXPECT_EQ(form->Edit2->text(), "2,20");
    EXPECT_EQ(form->Edit3->text(), "31500");
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(form->model().fc, 23.4);
    EXPECT_EQ(form->model().ft, 2.2);
    // The list's items keep their own texts.
    EXPECT_EQ(form->ComboBox1->currentText(), "C35");
    // Back to "." when the settings change and say so.
    QLocale::setDefault(QLocale::c());
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    form->ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(form->Edit1->text(), "20.1");
    EXPECT_EQ(form->model().fc, 20.1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, AFailingDragStepReportsOnceAndEndsTheDrag) {
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // Point Y pressed where it is drawn.
    const Pixel y = topixel(form->scales(), {407, 231}, form->model().compoint[0]);
    QTest::mousePress(form->Image1, Qt::LeftButton, {},
                      QPoint(static_cast<int>(y.x), static_cast<int>(y.y)));
    ASSERT_EQ(form->drag().dragpoint, 1);
    // X so far off that no pixel holds it: the next redraw fails.
    form->session().typepoint(5, Quantity::Strain, 1e300L);
    QTest::mouseMove(form->Image1, QPoint(60, 150));
    ASSERT_EQ(errors, QStringList{"Invalid floating point operation."});
    EXPECT_EQ(form->drag().dragpoint, 0);
    const Model after = form->model();
    for (int x = 61; x < 80; ++x) QTest::mouseMove(form->Image1, QPoint(x, 150));
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(80, 150));
    EXPECT_EQ(errors.size(), 1);  // no box per mouse move
    EXPECT_EQ(form->model().compoint, after.compoint);
}

// Relative luminance contrast of two colours (WCAG).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkpalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

class DarkPalette : public WindowTest {
  protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        style_ = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(darkpalette());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(saved_);
        QApplication::setStyle(QStyleFactory::create(style_));
    }
    QPalette saved_;
    QString style_;
};

TEST_F(DarkPalette, OutputFieldsDrawBlackTextOnYellow) {
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    for (int n = 6; n <= 20; ++n) {
        QLineEdit* field = form->outputfield(n);
        SCOPED_TRACE(field->objectName().toStdString());
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_EQ(field->palette().color(group, QPalette::Base), QColor(255, 255, 0));
            EXPECT_EQ(field->palette().color(group, QPalette::Text), QColor(Qt::black));
        }
        // On the screen: the ink is dark.
        const QImage shown = field->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 64;
        EXPECT_GT(dark, 20);
    }
}

TEST_F(DarkPalette, EveryTextOfTheWindowStaysReadable) {
    // Each label and button reads its colours from the palette it is drawn
    // with: the contrast of its text on its background.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(form.get())) continue;
        const QPalette& p = widget->palette();
        double ratio = 0;
        if (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->text().isEmpty())
            ratio = contrast(p.color(widget->foregroundRole()), p.color(QPalette::Window));
        else if (qobject_cast<QLineEdit*>(widget))
            ratio = contrast(p.color(QPalette::Text), p.color(QPalette::Base));
        else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget))
            ratio = contrast(p.color(QPalette::ButtonText), p.color(QPalette::Button));
        else
            continue;
        EXPECT_GE(ratio, 4.5) << widget->objectName().toStdString();
    }
    EXPECT_EQ(form->Image1->bitmap(), expectedchart(Side::Compression));  // specified colours
}

class HighRatio : public WindowTest {
  protected:
    void SetUp() override { open(2); }
};

TEST_F(HighRatio, TheChartIsDrawnAtTheScreensResolutionInTheSameCoordinates) {
    ASSERT_EQ(form->Image1->devicePixelRatioF(), 2);
    const QImage chart = form->Image1->bitmap();
    EXPECT_EQ(chart.size(), QSize(814, 462));
    EXPECT_EQ(chart.devicePixelRatio(), 2);
    EXPECT_EQ(form->scales().yscale, 9.24);  // the same scales as at 96 dpi
    // The curve's peak, sample 10 at logical (106, 23): red near its centre.
    const QRgb peak = chart.pixel(2 * 106 + 1, 2 * 23 + 1);
    EXPECT_GT(qRed(peak), 200);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // Point U at logical (94, 115), picked as at 96 dpi.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, QPoint(89, 110));
    EXPECT_EQ(form->drag().dragpoint, 2);
    QTest::mouseRelease(form->Image1, Qt::LeftButton, {}, QPoint(89, 110));
    EXPECT_EQ(topixel(form->scales(), {407, 231}, form->model().compoint[1]), (Pixel{89, 110}));
    // The pictures are the finer ones, at their 96-dpi size.
    EXPECT_EQ(form->Image2->kept().devicePixelRatio(), 2);
    EXPECT_EQ(form->Image2->kept().size(), QSize(958, 398));
    EXPECT_EQ(form->Image2->size(), QSize(479, 199));
    const QImage basic = form->Image2->grab().toImage();
    EXPECT_EQ(basic.devicePixelRatio(), 2);
    EXPECT_TRUE(basic.convertToFormat(QImage::Format_RGB32) == form->Image2->kept());
    form->PageControl2->setCurrentWidget(form->TabSheet3);
    form->Image3->repaint();
    EXPECT_EQ(form->Image3->kept().devicePixelRatio(), 2);
    EXPECT_EQ(form->Image3->kept().deviceIndependentSize(), QSizeF(321, 134));
}

TEST_F(WindowTest, APointerBetweenPixelsIsTakenAsThePixelThatHoldsIt) {
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, form->Image1->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(form->Image1, &event);
    };
    send(QEvent::MouseButtonPress, QPointF(98.9, 119.9));  // pixel (98, 119): inside U's box
    EXPECT_EQ(form->drag().dragpoint, 2);
    send(QEvent::MouseButtonRelease, QPointF(120.75, 100.5));
    EXPECT_EQ(topixel(form->scales(), {407, 231}, form->model().compoint[1]), (Pixel{120, 100}));
}

TEST_F(WindowTest, AtRatioOneThePicturesAreTheOriginalOnes) {
    // Drawn from the JPEG at each paint, pixel for pixel, and not kept.
    for (const auto& [shown, resource] : {std::pair{form->Image2, ":/pictures/basic.jpg"},
                                          {form->Image3, ":/pictures/strengthloss.jpg"}}) {
        QFile file(resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage original = decodejpeg(file.readAll());
        ASSERT_EQ(original.size(), shown->size());
        EXPECT_TRUE(shown->grab().toImage().convertToFormat(QImage::Format_RGB32) == original)
            << resource;
        EXPECT_TRUE(shown->kept().isNull());
    }
    EXPECT_EQ(form->Image1->bitmap().devicePixelRatio(), 1);
    EXPECT_EQ(form->Image1->bitmap().size(), QSize(407, 231));
}

TEST_F(WindowTest, MessagesQuoteTheFieldTextWhole) {
    const QString withnul = QString("12") + QChar(0) + "x";
    const QString surrogate = QString(QChar(0xD800)) + "5";  // a lone high surrogate
    const QString mixed = QString("2") + QChar(0x202F) + "0" + QChar(0xDC00);  // and a lone low one
    for (const QString& text : {withnul, surrogate, mixed}) {
        for (QLineEdit* field : {form->Edit1, form->Edit2}) {
            SCOPED_TRACE(field->objectName().toStdString());
            errors.clear();
            form->Edit1->setText("20");
            form->Edit2->setText("2.0");
            field->setText(text);
            ASSERT_EQ(field->text(), text);
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors.front(), "'" + text + "' is not a valid floating point value.");
            EXPECT_EQ(errors.front().size(), text.size() + 39);
        }
    }
}

}  // namespace
}  // namespace orlith
