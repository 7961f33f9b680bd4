// SPDX-License-Identifier: MIT
// A seeded random walk of what an engineer does in the window (classes
// picked and picked again, strengths and moduli typed with and without
// Enter, codes and curve types switched, the backbone made, fitted, dragged
// and typed, undo and redo, outputs and copies, confinement switched on and
// off), with the one invariant (tests/consistency.h) checked after every
// step. Bounded in time: ORLITH_WALK_SECONDS (30 by default) per seed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/consistency.h"
#include "tests/runcount.h"

namespace orlith {
namespace {

class Walk {
  public:
    explicit Walk(std::uint64_t seed) : random_(seed) {
        form_.reporterror = [](const QString&) {};  // boxes are part of the walk
        form_.show();
        exposed_ = QTest::qWaitForWindowExposed(&form_);
        QCoreApplication::processEvents();
    }
    bool exposed() const { return exposed_; }
    TForm1& form() { return form_; }

    std::string step() {
        const auto& [name, action] = actions_[pick(actions_.size())];
        action();
        QCoreApplication::processEvents();
        return name;
    }

  private:
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    QString oneof(const QStringList& texts) {
        return texts[static_cast<qsizetype>(pick(texts.size()))];
    }

    void picked(int index) {
        form_.ComboBox1->setCurrentIndex(index);
        emit form_.ComboBox1->activated(index);
    }
    void typed(QLineEdit* field, const QString& text, bool enter) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        if (enter) QTest::keyClick(field, Qt::Key_Return);
    }
    void dragged() {
        const std::optional<Side> side = shownside(form_.ComboBox3->currentIndex());
        if (!side) return;
        const StrainStress& p = point(form_.model(), firstpoint(*side) + static_cast<int>(pick(5)));
        Pixel at{};
        try {
            at = topixel(form_.scales(), {407, 231}, p);
        } catch (const Failure&) {
            return;
        }
        if (at.x < 0 || at.x > 406 || at.y < 0 || at.y > 230) return;
        const QPoint from(static_cast<int>(at.x), static_cast<int>(at.y));
        QTest::mousePress(form_.Image1, Qt::LeftButton, {}, from);
        const QPoint to =
            from + QPoint(static_cast<int>(pick(41)) - 20, static_cast<int>(pick(41)) - 20);
        QTest::mouseMove(form_.Image1, (from + to) / 2);
        QTest::mouseMove(form_.Image1, to);
        QTest::mouseRelease(form_.Image1, Qt::LeftButton, {}, to);
    }
    void confined(bool on) {
        form_.PageControl2->setCurrentWidget(form_.TabSheet5);
        if (!form_.ConfinementInputs) return;
        if (form_.ConfinementInputs->ConfinedBox->isChecked() != on)
            form_.ConfinementInputs->ConfinedBox->click();
        form_.PageControl2->setCurrentWidget(form_.TabSheet2);
    }

    // An item of the Materials menu, where it can be chosen; a new name is
    // the one offered.
    void material(const char* item) {
        form_.askname = [](const QString&, const std::string& name) { return name; };
        emit form_.MaterialsButton->clicked();
        QMenu* menu = form_.MaterialsMenu;
        if (!menu) return;
        emit menu->aboutToShow();
        QAction* action = menu->findChild<QAction*>(item);
        if (action && action->isEnabled()) action->trigger();
        menu->hide();
    }

    TForm1 form_;
    bool exposed_ = false;
    std::mt19937_64 random_;
    const QStringList strengths_ = {"20", "26.8", "30", "5", "300", "2o", "", "1e400", "-3"};
    const QStringList tensile_ = {"2.0", "2.39", "20", "0.5", "0.001", "x", "3.1"};
    const QStringList moduli_ = {"32500", "30000", "3", "325", "20000", "1e9", "abc", "38000"};
    const std::vector<std::pair<std::string, std::function<void()>>> actions_ = {
        {"pick a class", [this] { picked(static_cast<int>(pick(14))); }},
        {"pick the class again", [this] { picked(form_.ComboBox1->currentIndex()); }},
        {"type fc", [this] { typed(form_.Edit1, oneof(strengths_), false); }},
        {"type fc and Enter", [this] { typed(form_.Edit1, oneof(strengths_), true); }},
        {"type ft and Enter", [this] { typed(form_.Edit2, oneof(tensile_), pick(2) == 0); }},
        {"type the modulus", [this] { typed(form_.Edit3, oneof(moduli_), pick(3) == 0); }},
        {"erase a key of the modulus",
         [this] {
             form_.Edit3->setFocus();
             QTest::keyClick(form_.Edit3, Qt::Key_End);
             QTest::keyClick(form_.Edit3, Qt::Key_Backspace);
         }},
        {"leave the fields", [this] { form_.Button2->setFocus(); }},
        {"switch the code",
         [this] { form_.ComboBox5->setCurrentIndex(static_cast<int>(pick(2))); }},
        {"switch the curve type",
         [this] { form_.ComboBox3->setCurrentIndex(static_cast<int>(pick(2))); }},
        {"input", [this] { QTest::mouseClick(form_.Button1, Qt::LeftButton); }},
        {"make curve", [this] { QTest::mouseClick(form_.Button2, Qt::LeftButton); }},
        {"best fit", [this] { QTest::mouseClick(form_.Button5, Qt::LeftButton); }},
        {"output data", [this] { QTest::mouseClick(form_.Button4, Qt::LeftButton); }},
        {"drag a point", [this] { dragged(); }},
        {"type a point",
         [this] {
             const bool strain = pick(2) == 0;
             const double value = strain ? form_.model().epsc * (0.1 + pick(60) / 10.0)
                                         : form_.model().compeak * (0.1 + pick(12) / 10.0);
             form_.BackboneGridEdited(1 + static_cast<int>(pick(5)),
                                      strain ? Quantity::Strain : Quantity::Stress,
                                      QString::fromStdString(shortesttext(value)));
         }},
        {"undo", [this] { form_.session().undo(); }},
        {"redo", [this] { form_.session().redo(); }},
        {"copy", [this] { form_.copyparameters(); }},
        {"confine", [this] { confined(true); }},
        {"unconfine", [this] { confined(false); }},
        {"add a material", [this] { material("AddMaterial"); }},
        {"remove the material", [this] { material("RemoveMaterial"); }},
        {"split core and cover", [this] { material("SplitMaterial"); }},
        {"choose a material",
         [this] {
             if (!form_.MaterialList || !form_.MaterialList->isVisible()) return;
             const int index = static_cast<int>(pick(form_.MaterialList->count()));
             form_.MaterialList->setCurrentIndex(index);
             emit form_.MaterialList->activated(index);
         }},
    };
};

long seconds() {
    return runcount("ORLITH_WALK_SECONDS", 30);
}

TEST(ConsistencyWalk, TheWindowNeverDisagreesWithItself) {
    for (const std::uint64_t seed : {20261216u, 7u}) {
        Walk walk(seed);
        ASSERT_TRUE(walk.exposed());
        std::vector<std::string> taken;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds()) / 2;
        while (std::chrono::steady_clock::now() < end) {
            taken.push_back(walk.step());
            const std::vector<std::string> list = disagreements(walk.form());
            if (!list.empty()) {
                std::string last;
                for (std::size_t i = taken.size() > 12 ? taken.size() - 12 : 0; i < taken.size();
                     ++i)
                    last += "\n  " + taken[i];
                FAIL() << "seed " << seed << ", step " << taken.size() << ":" << described(list)
                       << "\nthe last steps:" << last;
            }
        }
        std::cout << "seed " << seed << ": " << taken.size() << " steps\n";
    }
}

}  // namespace
}  // namespace orlith
