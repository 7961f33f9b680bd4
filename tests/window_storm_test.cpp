// SPDX-License-Identifier: MIT
// A storm of random use against the real window: presses, moves and releases
// of every button anywhere (far outside the image too), double clicks, texts
// typed and pasted with garbage in them, list picks, the buttons, Enter, and
// changes of the regional settings, best fits, typed points, undo and redo,
// copying the parameters. After every step the window must still
// hold together: each message has one of the program's forms and quotes the
// field text exactly, the chart image keeps its size, the drag state is a
// point number or 0, the output fields hold "%0.4e" texts (with any one-character separator), and
// no temporary file is left. 20,000 steps by default; ORLITH_STORM_STEPS asks for more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "tests/qt_print.h"
#include "tests/runcount.h"
#include "ui/Unit1.h"

namespace orlith {
namespace {

long steps() {
    return runcount("ORLITH_STORM_STEPS", 20000);
}

class Storm {
  public:
    explicit Storm(std::uint64_t seed) : random_(seed) {
        form_.reporterror = [this](const QString& text) {
            reports_.push_back(
                {text, form_.Edit1->text(), form_.Edit2->text(), form_.Edit3->text()});
        };
        form_.show();
        exposed_ = QTest::qWaitForWindowExposed(&form_);
        QCoreApplication::processEvents();
    }
    bool exposed() const { return exposed_; }

    // One random step; the name of what it did.
    std::string step() {
        const auto& [name, action] = actions_[pick(actions_.size())];
        action();
        return name;
    }

    // The invariants; an empty text when they hold.
    std::string broken(const QString& directory) {
        for (const Report& report : reports_) {
            const QString& m = report.message;
            const bool known =
                m == "Floating point division by zero." ||
                m == "Invalid floating point operation." || m == "Floating point overflow." ||
                m == "Stream write error." || m == conversionmessage(report.fc) + "." ||
                m == "There is no backbone yet: press \"best fit\" or \"make curve\" first." ||
                m == conversionmessage(report.ft) + "." ||
                m == conversionmessage(report.ec) + "." || m == conversionmessage(typed_) + "." ||
                ((m.startsWith("The GB 50010-2010 curves need ") ||
                  m.startsWith("The GB 50010-2002 curves need ")) &&
                 m.endsWith('.')) ||
                ((m.startsWith("Cannot fit the compression backbone: ") ||
                  m.startsWith("Cannot fit the tension backbone: ")) &&
                 m.endsWith('.')) ||
                (m.startsWith("Cannot create file \"" + directory + "/comp.txt\". ") &&
                 m.endsWith('.'));
            if (!known) return "a message of no known form: " + m.toStdString();
        }
        reports_.clear();
        const QImage chart = form_.Image1->bitmap();
        if (!chart.isNull() && chart.size() != QSize(407, 231)) return "the chart changed size";
        if (form_.drag().dragpoint < 0 || form_.drag().dragpoint > 10)
            return "drag state " + std::to_string(form_.drag().dragpoint);
        static const QRegularExpression output("^-?[0-9].[0-9]{3}E[+-][0-9]{3,4}$");
        for (int n = 6; n <= 20; ++n) {
            const QString text = form_.outputfield(n)->text();
            if (!text.isEmpty() && !output.match(text).hasMatch())
                return "output field " + std::to_string(n) + " holds " + text.toStdString();
        }
        if (!QDir(directory).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty())
            return "a temporary file was left";
        return "";
    }

  private:
    struct Report {
        QString message, fc, ft, ec;
    };

    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

    Qt::MouseButton anybutton() {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[pick(3)];
    }

    // Anywhere: on a marker of the shown side, in the image, just outside it
    // or very far away.
    QPoint anywhere() {
        switch (pick(4)) {
            case 0: {
                const int n = 1 + static_cast<int>(pick(10));
                try {
                    const Pixel p = topixel(
                        form_.scales(), {407, 231},
                        n <= 5 ? form_.model().compoint[n - 1] : form_.model().tenpoint[n - 6]);
                    if (std::abs(p.x) < 100000 && std::abs(p.y) < 100000)
                        return QPoint(static_cast<int>(p.x) + static_cast<int>(pick(11)) - 5,
                                      static_cast<int>(p.y) + static_cast<int>(pick(11)) - 5);
                } catch (const Failure&) {
                }
                return QPoint(41, 208);
            }
            case 1:
                return QPoint(static_cast<int>(pick(407)), static_cast<int>(pick(231)));
            case 2:
                return QPoint(static_cast<int>(pick(700)) - 150, static_cast<int>(pick(500)) - 130);
            default: {
                const int far = 1 << (10 + pick(20));
                return QPoint(pick(2) ? far : -far, pick(2) ? far : -far);
            }
        }
    }

    QString garbage() {
        static const QString texts[] = {"20",
                                        "2.0",
                                        "2,0",
                                        "30000",
                                        "-5",
                                        "1e400",
                                        "1E4932",
                                        "1e-400",
                                        "0",
                                        "",
                                        "  7  ",
                                        "1E5000",
                                        "+.",
                                        "0x10",
                                        "<b>2</b>",
                                        "12a",
                                        "9e99",
                                        "1e104",
                                        "1e200",
                                        "-2.0363094687611176",
                                        "254.19514127665758",
                                        "6.8843358e-7"};
        QString text = texts[pick(std::size(texts))];
        switch (pick(5)) {
            case 0:
                text.insert(static_cast<int>(pick(text.size() + 1)), QChar(0));
                break;
            case 1:
                text += QChar(static_cast<char16_t>(0xD800 + pick(0x800)));
                break;
            case 2:
                text += QString::fromUtf8("混凝土");
                break;
            case 3:
                for (int i = 0; i < 3; ++i) text += QChar(static_cast<char16_t>(1 + pick(0xFFFE)));
                break;
            default:
                break;
        }
        return text;
    }

    QLineEdit* strengthfield() {
        QLineEdit* fields[] = {form_.Edit1, form_.Edit2, form_.Edit3};
        return fields[pick(3)];
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), form_.Image1->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(form_.Image1, &event);
    }

    TForm1 form_;
    bool exposed_ = false;
    QString typed_;  // the last text typed into the backbone table
    std::mt19937_64 random_;
    std::vector<Report> reports_;
    const std::vector<std::pair<std::string, std::function<void()>>> actions_ = {
        {"press", [this] { mouse(QEvent::MouseButtonPress, anybutton(), anywhere()); }},
        {"move", [this] { mouse(QEvent::MouseMove, Qt::NoButton, anywhere()); }},
        {"move", [this] { mouse(QEvent::MouseMove, Qt::NoButton, anywhere()); }},
        {"move", [this] { mouse(QEvent::MouseMove, Qt::NoButton, anywhere()); }},
        {"release", [this] { mouse(QEvent::MouseButtonRelease, anybutton(), anywhere()); }},
        {"double click", [this] { QTest::mouseDClick(form_.Image1, anybutton(), {}, anywhere()); }},
        {"type", [this] { strengthfield()->setText(garbage()); }},
        {"paste",
         [this] {
             QApplication::clipboard()->setText(garbage());
             QLineEdit* field = strengthfield();
             field->selectAll();
             field->paste();
         }},
        {"keys", [this] { QTest::keyClicks(strengthfield(), pick(2) ? "1" : "e"); }},
        {"enter", [this] { QTest::keyClick(strengthfield(), Qt::Key_Return); }},
        {"class", [this] { form_.ComboBox1->setCurrentIndex(static_cast<int>(pick(15)) - 1); }},
        {"curve type", [this] { form_.ComboBox3->setCurrentIndex(static_cast<int>(pick(3)) - 1); }},
        {"input", [this] { form_.Button1->click(); }},
        {"make curve", [this] { form_.Button2->click(); }},
        {"output data", [this] { form_.Button4->click(); }},
        {"export", [this] { form_.Button3->click(); }},
        {"best fit", [this] { form_.Button5->click(); }},
        {"design code", [this] { form_.ComboBox5->setCurrentIndex(static_cast<int>(pick(2))); }},
        {"typed point",
         [this] {
             typed_ = garbage();
             form_.BackboneGridEdited(1 + static_cast<int>(pick(10)),
                                      pick(2) ? Quantity::Strain : Quantity::Stress, typed_);
         }},
        {"undo", [this] { QTest::keyClick(&form_, Qt::Key_Z, Qt::ControlModifier); }},
        {"redo", [this] { QTest::keyClick(&form_, Qt::Key_Y, Qt::ControlModifier); }},
        {"copy", [this] { form_.copyparameters(); }},
        {"backbone page",
         [this] { form_.PageControl2->setCurrentIndex(static_cast<int>(pick(3))); }},
        {"locale",
         [this] {
             const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German),
                                        QLocale(QLocale::Arabic, QLocale::Egypt),
                                        QLocale(QLocale::French, QLocale::Switzerland)};
             QLocale::setDefault(locales[pick(4)]);
             QEvent change(QEvent::LocaleChange);
             QApplication::sendEvent(&form_, &change);
         }},
    };
};

TEST(WindowStorm, HoldsTogetherUnderRandomUse) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory.path()));
    const long n = steps();
    {
        Storm storm(20261215);
        ASSERT_TRUE(storm.exposed());
        std::string last;
        for (long i = 0; i < n; ++i) {
            last = storm.step();
            const std::string fault = storm.broken(QDir::currentPath());
            ASSERT_EQ(fault, "") << "step " << i << " (" << last << ")";
        }
    }
    QLocale::setDefault(QLocale::c());
    QDir::setCurrent(previous);
    RecordProperty("steps", static_cast<int>(n));
}

}  // namespace
}  // namespace orlith
