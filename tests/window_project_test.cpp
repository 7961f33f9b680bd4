// SPDX-License-Identifier: MIT
// Project files in the window: saved and opened again in a fresh window,
// bad files, the caption, the question before changes are lost, the recent
// projects, a dropped file.
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstring>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "model/handover/export.h"
#include "tests/qt_files.h"
#include "tests/window_fixture.h"
#include "ui/menubutton.h"

namespace orlith {
namespace {

bool samebits(const Backbone& a, const Backbone& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

void switchlocale(TForm1& form, const QLocale& locale) {
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&form, &change);
}

struct Steps {
    const char* name;
    std::function<void(TForm1&)> run;
};

class ProjectRoundTrip : public WindowTest, public ::testing::WithParamInterface<Steps> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(directory.isValid());
        form->settingsfile = directory.filePath("settings.ini");
    }
    QTemporaryDir directory;
};

TEST_P(ProjectRoundTrip, OpensInAFreshWindowAsItWasSaved) {
    GetParam().run(*form);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QString path = directory.filePath("wall.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    const QStringList texts = outputs();
    const Model& saved = form->model();
    const std::string comp = comptext(saved, form->separator());

    TForm1 fresh;
    QStringList freshErrors;
    fresh.reporterror = [&](const QString& text) { freshErrors << text; };
    fresh.settingsfile = form->settingsfile;
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QCoreApplication::processEvents();
    ASSERT_TRUE(fresh.openproject(path));
    EXPECT_TRUE(freshErrors.isEmpty()) << freshErrors.join('\n').toStdString();
    EXPECT_TRUE(samebits(fresh.model().compoint, saved.compoint));
    EXPECT_TRUE(samebits(fresh.model().tenpoint, saved.tenpoint));
    for (QLineEdit* f : {fresh.Edit1, fresh.Edit2, fresh.Edit3}) EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(fresh.Edit1->text(), form->Edit1->text());
    EXPECT_EQ(fresh.Edit2->text(), form->Edit2->text());
    EXPECT_EQ(fresh.Edit3->text(), form->Edit3->text());
    EXPECT_EQ(fresh.ComboBox3->currentIndex(), form->ComboBox3->currentIndex());
    EXPECT_EQ(fresh.ComboBox5->currentIndex(), form->ComboBox5->currentIndex());
    EXPECT_EQ(fresh.model().comstress, saved.comstress);
    EXPECT_EQ(fresh.model().tenstress, saved.tenstress);
    EXPECT_EQ(fresh.Image1->bitmap(), form->Image1->bitmap());
    // The outputs are those of the saved backbones, once asked for.
    EXPECT_TRUE(fresh.Edit6->text().isEmpty());
    QTest::mouseClick(fresh.Button4, Qt::LeftButton);
    QStringList reopened;
    for (int n = 6; n <= 20; ++n) reopened << fresh.outputfield(n)->text();
    EXPECT_EQ(reopened, texts);
    EXPECT_EQ(comptext(fresh.model(), fresh.separator()), comp);
    EXPECT_FALSE(fresh.undostack()->canUndo());  // the history starts afresh
    EXPECT_FALSE(fresh.projectmodified());
    EXPECT_TRUE(fresh.windowTitle().startsWith("wall.orlith \u2014 "))
        << fresh.windowTitle().toStdString();

    // The command line reads the same file into the same parameters.
    QProcess cli;
    cli.start(ORLITH_CLI, {"fit", "--project", path, "--format", "csv"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString csv = QString::fromUtf8(cli.readAllStandardOutput());
    for (const QString& text : texts) {
        QString point = text;
        point.replace(QString::fromStdString(form->separator()), ".");
        EXPECT_TRUE(csv.contains("," + point + "\n")) << point.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectRoundTrip,
    ::testing::Values(Steps{"C30BestFit2002",
                            [](TForm1& f) {
                                f.ComboBox1->setCurrentIndex(3);
                                QTest::mouseClick(f.Button5, Qt::LeftButton);
                            }},
                      Steps{"C60BestFit2010",
                            [](TForm1& f) {
                                f.ComboBox1->setCurrentIndex(9);
                                f.ComboBox5->setCurrentIndex(1);
                                QTest::mouseClick(f.Button5, Qt::LeftButton);
                            }},
                      Steps{"Dragged",
                            [](TForm1& f) {
                                QTest::mouseClick(f.Button2, Qt::LeftButton);
                                QTest::mousePress(f.Image1, Qt::LeftButton, {}, QPoint(94, 115));
                                QTest::mouseMove(f.Image1, QPoint(121, 97));
                                QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, QPoint(121, 97));
                            }},
                      Steps{"TypedPointTensionShown",
                            [](TForm1& f) {
                                QTest::mouseClick(f.Button5, Qt::LeftButton);
                                f.PageControl2->setCurrentWidget(f.TabSheet4);
                                f.BackboneGrid->item(3, 1)->setText("9.123456789");
                                f.ComboBox3->setCurrentIndex(1);
                            }},
                      Steps{"CommaLocaleTypedStrengths",
                            [](TForm1& f) {
                                switchlocale(f, QLocale(QLocale::German));
                                f.Edit1->setText("23,4");
                                f.Edit2->setText("2,25");
                                QTest::mouseClick(f.Button1, Qt::LeftButton);
                                QTest::mouseClick(f.Button5, Qt::LeftButton);
                            }},
                      Steps{"Confined",
                            [](TForm1& f) {
                                f.ComboBox1->setCurrentIndex(5);
                                f.PageControl2->setCurrentWidget(f.TabSheet5);
                                f.ConfinementInputs->ConfinedBox->click();
                                QTest::mouseClick(f.Button5, Qt::LeftButton);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

class ProjectWindow : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(directory.isValid());
        form->settingsfile = directory.filePath("settings.ini");
        QTest::mouseClick(form->Button5, Qt::LeftButton);
    }
    QString write(const char* name, const QByteArray& bytes) {
        return writefile(directory.filePath(name), bytes);
    }
    QTemporaryDir directory;
};

TEST_F(ProjectWindow, ABadFileIsNamedAndChangesNothing) {
    const Backbones before = backbones(form->model());
    const QString fc = form->Edit1->text();
    const QString path =
        write("bad.orlith", "{\"format\": \"orlith-concrete-project\", \"version\": 9}");
    EXPECT_FALSE(form->openproject(path));
    EXPECT_EQ(errors, QStringList{path + ": written in project format version 9, newer than this "
                                         "program reads (2); a newer Orlith concrete opens it."});
    EXPECT_TRUE(identical(backbones(form->model()), before));
    EXPECT_EQ(form->Edit1->text(), fc);
    EXPECT_FALSE(form->projectpath().has_value());
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(kCaption));
    EXPECT_TRUE(form->recentprojects().empty());
}

// A section whose text is beyond a double (or whose detailing's values would
// be) is refused naming the file and the field; the window keeps what it had.
TEST_F(ProjectWindow, ASectionBeyondADoubleIsNamedAndChangesNothing) {
    const QString made = directory.filePath("column.orlith");
    QProcess cli;
    cli.start(ORLITH_CLI, {"fit",
                           "--code",
                           "2010",
                           "--class",
                           "C40",
                           "--confined",
                           "--hoop",
                           "HRB400",
                           "--section",
                           "rect",
                           "--width",
                           "600",
                           "--depth",
                           "600",
                           "--cover",
                           "40",
                           "--hoop-dia",
                           "10",
                           "--hoop-spacing",
                           "100",
                           "--legs-x",
                           "4",
                           "--legs-y",
                           "4",
                           "--bars-per-face",
                           "4",
                           "--bar-dia",
                           "25",
                           "--save-project",
                           made});
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QFile file(made);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    const Backbones before = backbones(form->model());
    const QString fc = form->Edit1->text();
    const std::pair<QByteArray, QByteArray> damaged[] = {
        {"\"legs_x\": \"4\"", "\"legs_x\": \"1e400\""},
        {"\"hoop_spacing\": \"100\"", "\"hoop_spacing\": \"1e308\""}};
    for (const auto& [from, to] : damaged) {
        SCOPED_TRACE(to.toStdString());
        ASSERT_TRUE(good.contains(from));
        QByteArray bytes = good;
        const QString path = write("damaged.orlith", bytes.replace(from, to));
        errors.clear();
        EXPECT_FALSE(form->openproject(path));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().startsWith(path + ": the field confinement.section: The "
                                                     "section's "))
            << errors.front().toStdString();
        EXPECT_TRUE(identical(backbones(form->model()), before));
        EXPECT_EQ(form->Edit1->text(), fc);
        EXPECT_FALSE(form->projectpath().has_value());
    }
}

// A project another program wrote since it was opened here is never
// overwritten unasked: Cancel keeps the other program's file, Overwrite
// writes this window's, Reload shows the file's; with no change on disk
// Save asks nothing.
TEST_F(ProjectWindow, SaveAsksBeforeReplacingAnotherProgramsChange) {
    const QString path = directory.filePath("shared.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    int asked = 0;
    TForm1::ChangedOnDisk answer = TForm1::ChangedOnDisk::Cancel;
    form->askchanged = [&] {
        ++asked;
        return answer;
    };
    EXPECT_TRUE(form->saveproject());  // nothing changed on disk: no question
    EXPECT_EQ(asked, 0);
    const auto other = [&] {
        QProcess cli;
        cli.start(ORLITH_CLI, {"fit", "--code", "2010", "--class", "C45", "--save-project", path});
        EXPECT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const auto ondisk = [&] {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray theirs = other();
    EXPECT_FALSE(form->saveproject());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ondisk(), theirs);

    answer = TForm1::ChangedOnDisk::Reload;
    EXPECT_FALSE(form->saveproject());
    EXPECT_EQ(form->session().inputs().classname, "C45");
    EXPECT_TRUE(form->saveproject());  // as read again: no question
    EXPECT_EQ(asked, 2);

    other();
    answer = TForm1::ChangedOnDisk::Overwrite;
    form->ComboBox1->setCurrentIndex(3);  // C30 in the window
    EXPECT_TRUE(form->saveproject());
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(ondisk().contains("\"class\": \"C30\"")) << ondisk().data();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

#ifndef _WIN32
// A named pipe in the settings file's place is never waited on: the recent
// list reads as empty and a save goes through.
TEST_F(ProjectWindow, ANamedPipeForSettingsIsNotWaitedOn) {
    const QString pipe = directory.filePath("settings.ini");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    form->settingsfile = pipe;
    EXPECT_TRUE(form->recentprojects().empty());
    EXPECT_TRUE(form->saveprojectto(directory.filePath("p.orlith")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
#endif

TEST_F(ProjectWindow, TheCaptionMarksChangesAndClosingAsksAboutThem) {
    // No project: the caption as always, and closing asks nothing.
    int asked = 0;
    form->askunsaved = [&] {
        ++asked;
        return QMessageBox::Cancel;
    };
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(kCaption));
    form->Edit1->setText("21");
    EXPECT_TRUE(form->mayleaveproject());
    EXPECT_EQ(asked, 0);

    const QString path = directory.filePath("tower.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    EXPECT_EQ(form->windowTitle(), "tower.orlith \u2014 " + QString::fromUtf8(kCaption));
    form->Edit1->setText("22");
    EXPECT_EQ(form->windowTitle(), "tower.orlith* \u2014 " + QString::fromUtf8(kCaption));
    form->Edit1->setText("21");  // back as saved
    EXPECT_FALSE(form->projectmodified());
    QTest::mouseClick(form->Button2, Qt::LeftButton);  // make curve: the backbone changes
    EXPECT_TRUE(form->windowTitle().startsWith("tower.orlith*"));
    EXPECT_FALSE(form->close());  // Cancel
    EXPECT_EQ(asked, 1);
    form->askunsaved = [&] {
        ++asked;
        return QMessageBox::Save;
    };
    EXPECT_TRUE(form->close());  // saved first
    EXPECT_FALSE(form->projectmodified());
    TForm1 reopened;
    reopened.settingsfile = form->settingsfile;
    reopened.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(reopened.openproject(path));
    EXPECT_TRUE(samebits(reopened.model().compoint, form->model().compoint));
    EXPECT_TRUE(samebits(reopened.model().tenpoint, form->model().tenpoint));
}

TEST_F(ProjectWindow, RemembersTheLastEightProjectsOnlyOnceOneIsUsed) {
    EXPECT_FALSE(QFile::exists(form->settingsfile));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(form->saveprojectto(directory.filePath(QString("p%1.orlith").arg(i))));
    const std::vector<std::string> recent = form->recentprojects();
    ASSERT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent.front(), directory.filePath("p9.orlith").toStdString());
    EXPECT_EQ(recent.back(), directory.filePath("p2.orlith").toStdString());
    ASSERT_TRUE(form->openproject(directory.filePath("p4.orlith")));
    EXPECT_EQ(form->recentprojects().front(), directory.filePath("p4.orlith").toStdString());
    EXPECT_EQ(form->recentprojects().size(), 8u);
}

// A damaged recent list's blank and repeated rows are neither shown nor kept.
TEST_F(ProjectWindow, ARecentListsBlankRowsAreLeftOut) {
    const std::string a = directory.filePath("a.orlith").toStdString();
    {
        QSettings damaged(form->settingsfile, QSettings::IniFormat);
        damaged.setValue("recentProjects",
                         QVariantList{QByteArray(), QByteArray::fromStdString(a), QByteArray(),
                                      QByteArray::fromStdString(a)});
    }
    EXPECT_EQ(form->recentprojects(), std::vector<std::string>{a});
    ASSERT_TRUE(form->saveprojectto(directory.filePath("b.orlith")));
    EXPECT_EQ(form->recentprojects(),
              (std::vector<std::string>{directory.filePath("b.orlith").toStdString(), a}));
}

TEST_F(ProjectWindow, AFileDroppedOnTheWindowIsOpened) {
    const QString path = directory.filePath("dropped.orlith");
    ASSERT_TRUE(form->saveprojectto(path));
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    form->askunsaved = [] { return QMessageBox::Discard; };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // As a desktop delivers it: the drag enters, then drops.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(form->projectmodified());
    EXPECT_EQ(form->projectpath(), path.toStdString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ProjectWindow, TheButtonsFollowPrintInTheTabChain) {
    QWidget* w = form->PrintButton;
    for (const QWidget* next : {form->OpenButton, form->SaveButton, form->SaveAsButton}) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        EXPECT_EQ(w, next) << w->objectName().toStdString();
    }
    EXPECT_EQ(form->OpenButton->accessibleName(), "Open...");
    EXPECT_EQ(form->SaveAsButton->accessibleName(), "Save as...");
}

TEST_F(ProjectWindow, AFieldThatIsNoNumberIsSaidBeforeSaving) {
    form->Edit1->setText("2o");
    const QString path = directory.filePath("never.orlith");
    EXPECT_FALSE(form->saveprojectto(path));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_FALSE(errors.isEmpty());
    // Saving takes the fields' texts as "input" does, and says why it cannot.
    EXPECT_EQ(errors.back(), "'2o' is not a valid floating point value.");
}

// The recent projects' menu is made when it is first opened, by the arrow
// or from the keyboard (Alt+Down), and lists what was saved.
TEST_F(ProjectWindow, TheRecentMenuIsMadeWhenFirstOpened) {
    ASSERT_TRUE(form->saveprojectto(directory.filePath("one.orlith")));
    EXPECT_EQ(form->OpenButton->menu(), nullptr);
    const QSize whole = form->OpenButton->size();
    QStringList listed;
    const auto look = [&] {
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            for (const QAction* action : popup->actions()) listed << action->text();
            popup->close();
        });
    };
    look();
    QTest::mouseClick(form->OpenButton, Qt::LeftButton, {},
                      QPoint(whole.width() - 3, whole.height() / 2));
    ASSERT_NE(form->OpenButton->menu(), nullptr);
    EXPECT_EQ(form->OpenButton->menu(), form->RecentMenu);
    EXPECT_EQ(listed, QStringList{QDir::toNativeSeparators(directory.filePath("one.orlith"))});
    EXPECT_EQ(form->OpenButton->size(), whole);  // the arrow's room was kept
    listed.clear();
    look();
    form->OpenButton->setFocus();
    QTest::keyClick(form->OpenButton, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(listed.size(), 1);
}

#ifndef _WIN32  // named pipes: POSIX
// A named pipe named as a project (as the desktop or the command line may
// name anything) is refused at once, and the window keeps what it had.
TEST_F(ProjectWindow, ANamedPipeIsRefusedAtOnce) {
    const QString pipe = directory.filePath("x.orlith");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const Model before = form->model();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(form->openproject(pipe));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front(), pipe + ": cannot be read: it is a named pipe, not a file.");
    EXPECT_EQ(form->model().comstress, before.comstress);
    EXPECT_FALSE(form->projectpath());
}

// Names that are not text (GBK: 柱 \xd6\xf9 and 梁 \xc1\xba, which Qt shows
// alike) on every road of the window: saved, shown, remembered, opened from
// the recent list, dropped, chosen in Qt's own dialogs. The two never meet,
// and no file of another name appears.
class ByteNamedProjects : public ProjectWindow {
  protected:
    void SetUp() override {
        ProjectWindow::SetUp();
        folder = QFile::encodeName(directory.path()).toStdString() + "/";
        column = folder + "\xd6\xf9.orlith";
        beam = folder + "\xc1\xba.orlith";
        ASSERT_EQ(mkdir((folder + "one").c_str(), 0700), 0);
        single = folder + "one/\xd6\xf9.orlith";
        form->askunsaved = [] { return QMessageBox::Discard; };
        pickclass(3);  // C30
        ASSERT_TRUE(form->saveprojectto(column));
        ASSERT_TRUE(form->saveprojectto(single));
        pickclass(7);  // C50
        ASSERT_TRUE(form->saveprojectto(beam));
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
    void TearDown() override {
        for (const std::string& name : {column, beam, single}) ::remove(name.c_str());
        ProjectWindow::TearDown();
    }
    void pickclass(int index) {
        form->ComboBox1->setCurrentIndex(index);
        emit form->ComboBox1->activated(index);
    }
    std::string openclass() { return form->session().inputs().classname; }
    // Chooses a name in the file dialog that the action opens, as Qt shows it.
    void choose(const std::string& name, const std::function<void()>& action) {
        QTimer::singleShot(0, [name] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            files->selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
            QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
        });
        action();
    }
    std::string folder, column, beam, single;
};

TEST_F(ByteNamedProjects, SavedAndShownByTheirOwnBytes) {
    EXPECT_EQ(readprojectfile(column).material().inputs.classname, "C30");
    EXPECT_EQ(readprojectfile(beam).material().inputs.classname, "C50");
    EXPECT_FALSE(nameexists(folder + "\xef\xbf\xbd\xef\xbf\xbd.orlith"));
    EXPECT_EQ(form->windowTitle(), "\\xc1\\xba.orlith \u2014 " + QString::fromUtf8(kCaption));
    EXPECT_EQ(form->SavedNote->text(), "Saved to " + shownname(beam));
    EXPECT_EQ(form->recentprojects(), (std::vector<std::string>{beam, single, column}));
}

TEST_F(ByteNamedProjects, TheRecentListOpensEachByItsBytes) {
    QMenu* menu = static_cast<MenuButton*>(form->OpenButton)->ensuremenu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), shownname(beam));
    EXPECT_EQ(actions[2]->text(), shownname(column));
    actions[2]->trigger();
    EXPECT_EQ(form->projectpath(), column);
    EXPECT_EQ(openclass(), "C30");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ByteNamedProjects, ADropOpensTheFileDropped) {
    pickclass(3);
    QMimeData data;
    // As a file manager puts it: the path's bytes percent-encoded.
    data.setData("text/uri-list",
                 "file://" + QByteArray::fromStdString(beam).toPercentEncoding("/") + "\r\n");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(form->projectpath(), beam);
    EXPECT_EQ(openclass(), "C50");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ByteNamedProjects, OpenThroughQtsDialogFindsTheNameOrSaysWhyNot) {
    // Alone in its folder: found again.
    choose(single, [&] { form->OpenButton->click(); });
    EXPECT_EQ(form->projectpath(), single);
    EXPECT_EQ(openclass(), "C30");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Beside a name shown alike: refused, naming both; nothing changes.
    choose(column, [&] { form->OpenButton->click(); });
    EXPECT_EQ(form->projectpath(), single);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains("\"\\xc1\\xba.orlith\", \"\\xd6\\xf9.orlith\" look alike"))
        << errors.front().toStdString();
}

TEST_F(ByteNamedProjects, SaveAsOverANameThatIsNotTextAsksFirst) {
    pickclass(7);  // C50 over the C30 file
    int asked = 0;
    for (const bool yes : {false, true}) {
        form->askreplace = [&](const QString& shown) {
            ++asked;
            EXPECT_EQ(shown, shownname(single));
            return yes;
        };
        choose(single, [&] { form->SaveAsButton->click(); });
        EXPECT_EQ(readprojectfile(single).material().inputs.classname, yes ? "C50" : "C30");
    }
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(nameexists(folder + "one/\xef\xbf\xbd\xef\xbf\xbd.orlith"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
#endif

}  // namespace
}  // namespace orlith
