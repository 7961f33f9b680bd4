// SPDX-License-Identifier: MIT
// The project's materials in the window: the Materials button and its menu,
// the list that appears with a second material, choosing one as opening it
// alone would show it, undo, and a confined material split into its core and
// cover.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "output/handover.h"
#include "tests/consistency.h"
#include "tests/same_moment.h"
#include "tests/window_fixture.h"

namespace orlith {
namespace {

class Materials : public WindowTest {
  public:
    void runitem(const char* item) { run(item); }

  protected:
    // Runs an item of the Materials menu, the name asked answered.
    void run(const char* item, std::optional<std::string> name = std::nullopt) {
        form->askname = [name](const QString&, const std::string&) { return name; };
        QTest::mouseClick(form->MaterialsButton, Qt::LeftButton);
        ASSERT_NE(form->MaterialsMenu, nullptr);
        QAction* action = form->MaterialsMenu->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        emit form->MaterialsMenu->aboutToShow();
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        form->MaterialsMenu->hide();
    }
    // Chooses a material in the list as the user does.
    void choose(int index) {
        ASSERT_NE(form->MaterialList, nullptr);
        ASSERT_TRUE(form->MaterialList->isVisible());
        form->MaterialList->setCurrentIndex(index);
        emit form->MaterialList->activated(index);
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; form->MaterialList && i < form->MaterialList->count(); ++i)
            names << form->MaterialList->itemText(i);
        return names;
    }
    // What the specified controls show.
    struct Controls {
        QString cls, fc, ft, ec, code, curve;
        QStringList outputs;
        QImage chart;
        bool operator==(const Controls&) const = default;
    };
    static Controls controls(TForm1& f) {
        Controls c{f.ComboBox1->currentText(),
                   f.Edit1->text(),
                   f.Edit2->text(),
                   f.Edit3->text(),
                   f.ComboBox5->currentText(),
                   f.ComboBox3->currentText(),
                   {},
                   f.Image1->bitmap()};
        for (int n = 6; n <= 20; ++n) c.outputs << f.outputfield(n)->text();
        return c;
    }
};

TEST_F(Materials, OneMaterialShowsNoListAndTheButtonFollowsTheProjectButtons) {
    EXPECT_EQ(form->MaterialList, nullptr);
    EXPECT_TRUE(form->MaterialsButton->isVisible());
    EXPECT_EQ(form->SaveAsButton->nextInFocusChain(), form->MaterialsButton);
    EXPECT_EQ(form->MaterialsButton->accessibleName(), "Materials");
    // The specified controls are where they were: the button sits in the
    // bar under the pages, right of the notes.
    EXPECT_LT(form->MaterialsButton->mapTo(form.get(), QPoint(0, 0)).x(),
              form->OpenButton->mapTo(form.get(), QPoint(0, 0)).x());
}

// Each material chosen in the list shows what opening it alone shows: the
// class, texts, code, curve type and chart, and no outputs.
TEST_F(Materials, ChoosingShowsWhatOpeningTheMaterialAloneShows) {
    QTemporaryDir dir;
    form->ComboBox1->setCurrentIndex(3);  // C30
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    run("AddMaterial", "core");
    EXPECT_EQ(listed(), (QStringList{"concrete", "core"}));
    EXPECT_EQ(form->MaterialList->currentIndex(), 1);
    EXPECT_EQ(form->SaveAsButton->nextInFocusChain(), form->MaterialList);
    EXPECT_EQ(form->MaterialList->nextInFocusChain(), form->MaterialsButton);
    form->ComboBox5->setCurrentIndex(1);  // 2010
    form->ComboBox1->setCurrentIndex(5);  // C40
    form->ComboBox3->setCurrentIndex(1);  // tension shown
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    const QString all = dir.filePath("all.orlith");
    ASSERT_TRUE(form->saveprojectto(all));
    for (const int k : {0, 1, 0}) {
        SCOPED_TRACE(k);
        choose(k);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(form->session().currentmaterial(), static_cast<std::size_t>(k));
        EXPECT_TRUE(disagreements(*form).empty());
        Project single = form->session().project();
        single.materials = {single.materials[static_cast<std::size_t>(k)]};
        single.current = 0;
        const QString path = dir.filePath(QString("one%1.orlith").arg(k));
        writeprojectfile(path, single, "test");
        TForm1 alone;
        alone.reporterror = [](const QString&) {};
        alone.settingsfile = form->settingsfile;
        alone.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&alone));
        QCoreApplication::processEvents();
        ASSERT_TRUE(alone.openproject(path));
        EXPECT_TRUE(controls(*form) == controls(alone));
        EXPECT_EQ(alone.MaterialList, nullptr);
    }
    // The list's choices are steps of the project: undo goes back to the core.
    form->session().undo();
    EXPECT_EQ(form->session().currentmaterial(), 1u);
    EXPECT_EQ(form->MaterialList->currentIndex(), 1);
    EXPECT_EQ(form->ComboBox1->currentText(), "C40");
}

// Texts typed but not yet computed are the material's: computed before
// another material is shown.
TEST_F(Materials, TypedTextsAreComputedBeforeAnotherMaterialIsShown) {
    run("AddMaterial", "second");
    form->Edit1->setText("25");
    choose(0);
    EXPECT_EQ(form->session().currentmaterial(), 0u);
    EXPECT_EQ(form->session().materials()[1].inputs.fc, 25.0);
    // A text that gives no curves keeps the material shown, and says why.
    choose(1);
    form->Edit1->setText("abc");
    choose(0);
    EXPECT_EQ(form->session().currentmaterial(), 1u);
    EXPECT_EQ(form->MaterialList->currentIndex(), 1);
    EXPECT_FALSE(errors.isEmpty());
}

// Renaming and removing through the menu; a name taken is refused with its
// reason and changes nothing; with one material left the list goes.
TEST_F(Materials, RenameAndRemoveThroughTheMenu) {
    run("AddMaterial", "second");
    run("RenameMaterial", "concrete");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains("Another material is named \"concrete\""));
    run("RenameMaterial", "wall, east");
    EXPECT_EQ(listed(), (QStringList{"concrete", "wall, east"}));
    run("RenameMaterial", std::nullopt);  // cancelled
    EXPECT_EQ(listed(), (QStringList{"concrete", "wall, east"}));
    run("RemoveMaterial");
    EXPECT_FALSE(form->MaterialList->isVisible());
    emit form->MaterialsMenu->aboutToShow();
    EXPECT_FALSE(form->MaterialsMenu->findChild<QAction*>("RemoveMaterial")->isEnabled());
    form->session().undo();
    EXPECT_TRUE(form->MaterialList->isVisible());
    EXPECT_EQ(listed(), (QStringList{"concrete", "wall, east"}));
}

// A confined material gives the core (confined, as it was) and the cover
// (the same class unconfined, fitted), in one step.
TEST_F(Materials, AConfinedMaterialSplitsIntoCoreAndCover) {
    form->ComboBox5->setCurrentIndex(1);  // 2010
    form->ComboBox1->setCurrentIndex(5);  // C40
    ConfinementPage& page = confinementpage();
    page.ConfinedBox->setChecked(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->session().inputs().confinement.enabled);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    const Backbones fitted = backbones(form->model());
    emit form->MaterialsButton->clicked();
    emit form->MaterialsMenu->aboutToShow();
    EXPECT_TRUE(form->MaterialsMenu->findChild<QAction*>("SplitMaterial")->isEnabled());
    run("SplitMaterial");
    EXPECT_EQ(listed(), (QStringList{"core", "cover"}));
    EXPECT_EQ(form->session().currentmaterial(), 0u);
    EXPECT_TRUE(identical(backbones(form->model()), fitted));
    const ProjectMaterial cover = form->session().materials()[1];
    EXPECT_FALSE(cover.inputs.confinement.enabled);
    EXPECT_EQ(cover.inputs.classname, "C40");
    EXPECT_EQ(cover.inputs.fc, 26.8);
    ASSERT_TRUE(cover.backbones.basis);
    EXPECT_FALSE(cover.backbones.basis->confinement.enabled);
    form->session().undo();
    EXPECT_FALSE(form->MaterialList->isVisible());
    EXPECT_EQ(form->session().materials()[0].name, "concrete");
}

// The report of every material the window writes is the command line's of
// the same project: one rendering for both.
TEST_F(Materials, TheReportOfEveryMaterialIsTheCommandLines) {
    QTemporaryDir dir;
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    run("AddMaterial", "slab, level 2");
    form->ComboBox1->setCurrentIndex(6);  // C45
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    const QString path = dir.filePath("member.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    const std::vector<ReportFacts> all = form->session().materialfacts();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].material, "concrete");
    EXPECT_EQ(all[1].material, "slab, level 2");
    const std::string csv = dir.filePath("all.csv").toStdString();
    EXPECT_EQ(savematerialsreport(csv, ReportFormat::Csv, all, "."), QString());
    QFile written(QString::fromStdString(csv));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QProcess cli;
    cli.start(ORLITH_CLI, {"report", "--project", path});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(written.readAll(), cli.readAllStandardOutput());
}

// Every material's Abaqus or OpenSees material the window writes in one
// file is the command line's of the saved project: each with the options
// and tag it keeps, the names made distinct once.
TEST_F(Materials, EveryMaterialsFileIsTheCommandLines) {
    QTemporaryDir dir;
    // One program and one day for both, whenever the test runs.
    const SameProgramAndMoment same;
    form->ComboBox5->setCurrentIndex(1);  // 2010
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    CdpOptions wall;
    wall.name = "Wall-C30";
    wall.dilation = 36;
    form->session().setcdpoptions(wall);
    form->session().keepopenseestag(5);
    run("AddMaterial", "slab, level 2");
    form->ComboBox1->setCurrentIndex(6);  // C45
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    const QString path = dir.filePath("member.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    for (const auto& [file, command] : {std::pair{QString("all.inp"), QString("abaqus")},
                                        std::pair{QString("all.tcl"), QString("opensees")}}) {
        SCOPED_TRACE(command.toStdString());
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            files->selectFile(dir.filePath(file));
            QMetaObject::invokeMethod(files, "accept");
        });
        run("MaterialFilesAll");
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        QFile written(dir.filePath(file));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QProcess cli;
        cli.start(ORLITH_CLI, {command, "--project", path});
        ASSERT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        EXPECT_EQ(bytes.toStdString(), cli.readAllStandardOutput().toStdString());
        EXPECT_TRUE(bytes.contains("Wall-C30") || bytes.contains("ConcreteD 5 ")) << bytes.data();
        EXPECT_TRUE(bytes.contains("Project material \"slab, level 2\"")) << bytes.data();
    }
}

// A material that has no Abaqus material (the 2002 curves) is named, and
// nothing is written.
TEST_F(Materials, AMaterialWithoutAFileIsNamed) {
    QTemporaryDir dir;
    form->ComboBox5->setCurrentIndex(1);  // 2010
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    run("AddMaterial", "old slab");
    form->ComboBox5->setCurrentIndex(0);  // 2002
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QTimer::singleShot(0, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(files, nullptr);
        files->selectFile(dir.filePath("all.inp"));
        QMetaObject::invokeMethod(files, "accept");
    });
    run("MaterialFilesAll");
    EXPECT_EQ(errors, QStringList{"Material \"old slab\": The Abaqus material is made from the GB "
                                  "50010-2010 curves; choose that design code."});
    EXPECT_FALSE(QFile::exists(dir.filePath("all.inp")));
}

// Writes every material to `file` through the menu and its file dialog; the
// bytes written.
QByteArray writeall(Materials& test, const QString& file);

// The office's units from an earlier run never reach a project that has its
// own: the file of every material, and the one material's, are in the
// project's units, the command line's bytes; the units chosen for the
// project reach every path.
TEST_F(Materials, TheProjectsUnitsReachEveryPathAndNoDialogsMemoryDoes) {
    QTemporaryDir dir;
    const SameProgramAndMoment same;
    const QString path = dir.filePath("wall.orlith");
    QProcess made;
    made.start(ORLITH_CLI, {"fit", "--code", "2010", "--class", "C30", "--save-project", path});
    ASSERT_TRUE(made.waitForFinished(30000));
    ASSERT_EQ(made.exitCode(), 0) << made.readAllStandardError().toStdString();
    {
        // What a kN-m choice in an Abaqus dialog of an earlier run left.
        QSettings office(form->settingsfile, QSettings::IniFormat);
        office.setValue("materialFiles/units", "kN-m");
        office.setValue("materialFiles/density", 2500);
    }
    open();
    ASSERT_TRUE(form->openproject(path));
    const auto cli = [&](const QStringList& arguments) {
        QProcess p;
        p.start(ORLITH_CLI, arguments);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    };
    QByteArray all = writeall(*this, dir.filePath("all.inp"));
    EXPECT_TRUE(all.startsWith("** Project material \"concrete\"\n** Orlith concrete "))
        << all.data();
    EXPECT_TRUE(all.contains("; N, mm, MPa\n")) << all.data();
    EXPECT_TRUE(all.contains("** Units: N, mm, MPa; density 2400 kg/m³")) << all.data();
    EXPECT_EQ(all, cli({"abaqus", "--project", path}));
    EXPECT_FALSE(form->projectmodified());

    // kN and m for this project: every path, and the saved project.
    form->session().setfileunits({UnitSystem::KNM, 2500});
    EXPECT_TRUE(form->projectmodified());
    ASSERT_TRUE(form->saveprojectto(path));
    all = writeall(*this, dir.filePath("all.tcl"));
    EXPECT_TRUE(all.contains("; kN, m, kPa\n")) << all.data();
    EXPECT_EQ(all, cli({"opensees", "--project", path}));
    form->savereportto(dir.filePath("one.inp"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    QFile one(dir.filePath("one.inp"));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly));
    EXPECT_TRUE(one.readAll().contains("** Units: kN, m, kPa; density 2500 kg/m³"));
    EXPECT_TRUE(cli({"abaqus", "--project", path}).contains("** Units: kN, m, kPa; density 2500"));
}

// Concretes and steel of one project never share an OpenSees tag, whichever
// path writes them, and the steel's model is the project's: it survives a
// save and a reopen.
TEST_F(Materials, TheSteelHasATagOfItsOwnAndKeepsItsModel) {
    QTemporaryDir dir;
    form->ComboBox5->setCurrentIndex(1);  // 2010
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    run("AddMaterial", "cover");
    SteelInputs bars = steelinputs({"HRB400", {}, {}, {}, {}, 0.02, {}});
    form->session().setsteel(bars);
    form->session().setsteelmodel(SteelModel::Steel02);
    EXPECT_EQ(form->session().steelopenseestag(), 3);  // after the two concretes
    const QByteArray all = writeall(*this, dir.filePath("all.tcl"));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    std::vector<int> tags;
    const QRegularExpression line("\nuniaxialMaterial (\\w+) (\\d+) ");
    for (auto m = line.globalMatch(QString::fromUtf8(all)); m.hasNext();)
        tags.push_back(m.next().captured(2).toInt());
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3})) << all.data();
    EXPECT_TRUE(all.contains("\nuniaxialMaterial Steel02 3 ")) << all.data();

    const QString path = dir.filePath("column.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    open();
    ASSERT_TRUE(form->openproject(path));
    EXPECT_EQ(form->session().handover().steelmodel, SteelModel::Steel02);
    form->PageControl2->setCurrentWidget(form->TabSheet7);
    ASSERT_NE(form->ReinforcementInputs, nullptr);
    EXPECT_EQ(form->ReinforcementInputs->SteelModelList->currentIndex(), 2);
    EXPECT_EQ(form->session().steelopenseestag(), 3);
}

// Choosing which material to view changes nothing the project keeps.
TEST_F(Materials, ViewingAMaterialIsNoEdit) {
    QTemporaryDir dir;
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    run("AddMaterial", "cover");
    ASSERT_TRUE(form->saveprojectto(dir.filePath("p.orlith")));
    choose(0);
    EXPECT_EQ(form->session().currentmaterial(), 0u);
    EXPECT_FALSE(form->projectmodified());
    EXPECT_FALSE(form->windowTitle().contains('*')) << form->windowTitle().toStdString();
}

// Parameters from a backbone set for other inputs carry a mark on the
// fields, named for what the backbone was set for; a fit takes it away.
// Copied parameters say whose they are.
TEST_F(Materials, StaleFieldsAreMarkedWhereTheNumbersAre) {
    const auto mark = [this] {
        const QLabel* note = form->TabSheet2->findChild<QLabel*>("StaleNote");
        return note && !note->isHidden() ? note->text() : QString();
    };
    form->ComboBox1->setCurrentIndex(3);  // C30
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    EXPECT_EQ(mark(), "");
    form->ComboBox1->setCurrentIndex(5);  // C40, no fit
    EXPECT_EQ(mark(), "Set for C30, characteristic");
    QTest::mouseClick(form->Button4, Qt::LeftButton);  // output data all the same
    EXPECT_EQ(form->Edit10->text(), "2.010E+001");     // FU: C30's fc
    EXPECT_EQ(mark(), "Set for C30, characteristic");
    EXPECT_EQ(form->Edit10->accessibleDescription(), "Set for C30, characteristic");
    const QLabel* other = form->TabSheet3->findChild<QLabel*>("StaleNote");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->isHidden());
    QTest::mouseClick(form->Button5, Qt::LeftButton);  // best fit
    EXPECT_EQ(mark(), "");
    form->ComboBox5->setCurrentIndex(1);  // 2010, no fit
    EXPECT_EQ(mark(), "Set for C40, characteristic, GB 50010-2002");
    QTest::mouseClick(form->Button2, Qt::LeftButton);  // make curve
    EXPECT_EQ(mark(), "");

    run("AddMaterial", "cover");
    form->copyparameters();
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{"Material\tcover", "Concrete\tC40", "Strength basis\tcharacteristic",
                           "Design code\tGB 50010-2010", "Units\tN, mm, N/mm²"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

QByteArray writeall(Materials& test, const QString& file) {
    QTimer::singleShot(0, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(files, nullptr);
        files->selectFile(file);
        QMetaObject::invokeMethod(files, "accept");
    });
    test.runitem("MaterialFilesAll");
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) return {};
    return written.readAll();
}

}  // namespace
}  // namespace orlith
