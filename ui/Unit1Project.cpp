// SPDX-License-Identifier: MIT
// Project files in the window: Open..., Save and Save as..., the last files
// opened or saved, a file dropped on the window or named at start, the
// caption and the question before unsaved changes are lost.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QSettings>

#include "model/designcodes.h"
#include "ui/Unit1.h"
#include "ui/menubutton.h"
#include "ui/pngimage.h"
#include "ui/savedialog.h"

namespace orlith {

namespace {

constexpr int kRecentProjects = 8;
const char* const kRecentKey = "recentProjects";

}  // namespace

void TForm1::createprojectbuttons(QWidget* bar, QHBoxLayout* row) {
    // Qt's own pictures of opening and saving, read by the built-in PNG
    // reader: QStyle::standardIcon would offer them to every image plugin and
    // load them all at start.
    const auto picture = [](const char* name) {
        QIcon icon;
        for (const int size : {16, 32})
            icon.addPixmap(QPixmap::fromImage(
                readpng(QString(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                            .arg(QLatin1String(name))
                            .arg(size))));
        return icon;
    };
    const auto make = [&](const char* name, const QString& text, const QString& tip,
                          const char* icon, QToolButton* button) {
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(tip);
        button->setIcon(picture(icon));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(text);
        button->setIconSize(QSize(16, 16));
        row->addWidget(button, 0);
        return button;
    };
    // At the right end whether the notes are shown or not; the notes take
    // all the room there is when they are.
    row->addStretch(0);
    auto* open = new MenuButton(bar);
    OpenButton = make("OpenButton", tr("Open..."), tr("Open a project (Ctrl+O)"),
                      "standardbutton-open", open);
    SaveButton = make("SaveButton", tr("Save"), tr("Save the project (Ctrl+S)"),
                      "standardbutton-save", new QToolButton(bar));
    SaveAsButton =
        make("SaveAsButton", tr("Save as..."), tr("Save the project in a new file (Ctrl+Shift+S)"),
             "floppy", new QToolButton(bar));
    // The last projects, under the arrow: the menu made when first opened.
    open->makemenu = [this, open] {
        RecentMenu = new QMenu(open);
        connect(RecentMenu, &QMenu::aboutToShow, this, [this] { fillrecentmenu(); });
        return RecentMenu;
    };
    connect(OpenButton, &QToolButton::clicked, this, [this] { openprojectdialog(); });
    connect(SaveButton, &QToolButton::clicked, this, [this] { saveproject(); });
    connect(SaveAsButton, &QToolButton::clicked, this, [this] { saveprojectas(); });
    const auto shortcut = [this](const QKeySequence& keys, const std::function<void()>& run) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openprojectdialog(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveproject(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveprojectas(); });
    setAcceptDrops(true);
}

void TForm1::showsession() {
    const InputTexts texts = session_.showntexts();
    const Inputs& inputs = session_.inputs();
    const auto shown = [](const std::string& text) { return QString::fromStdString(text); };
    {
        // The fields and lists take the session's values without running
        // their handlers: nothing is computed again.
        const QSignalBlocker b1(Edit1), b2(Edit2), b3(Edit3), b4(ComboBox1), b5(ComboBox5),
            b6(ComboBox3);
        Edit1->setText(shown(texts.fc));
        Edit2->setText(shown(texts.ft));
        Edit3->setText(shown(texts.ec));
        for (int i = 0; i < ComboBox1->count(); ++i)
            if (ComboBox1->itemText(i).toStdString() == inputs.classname)
                ComboBox1->setCurrentIndex(i);
        for (std::size_t i = 0; i < kDesignCodes.size(); ++i)
            if (kDesignCodes[i].code == inputs.code)
                ComboBox5->setCurrentIndex(static_cast<int>(i));
        ComboBox3->setCurrentIndex(session_.shown() == Side::Tension ? 1 : 0);
    }
    if (texts.confinement || ConfinementInputs) {
        createconfinement();
        const auto& c = texts.confinement;
        ConfinementInputs->settexts(c.has_value(), c ? shown(c->rhos) : QString(),
                                    c ? shown(c->fyh) : QString(), c ? shown(c->ke) : QString(),
                                    c ? shown(c->epssu) : QString());
        ConfinementInputs->showvalues(model().confined, separator());
    }
    modulusreason_.clear();
    guarded([&] { redraw(); });
    refreshtable();
    updatewarnings();
    updatecaption();
}

bool TForm1::openproject(const QString& path) {
    std::vector<std::string> notes;
    try {
        notes = session_.openproject(path);
    } catch (const ProjectError& e) {
        report(errortext(QString::fromStdString(e.message())));
        return false;
    }
    for (int field = kFirstOutputField; field < kFirstOutputField + kOutputCount; ++field)
        setoutput(field, QString());
    showsession();
    rememberproject(path);
    for (const std::string& note : notes) report(errortext(QString::fromStdString(note)));
    return true;
}

bool TForm1::saveprojectto(const QString& path) {
    // What the fields hold is what is saved: texts typed but not computed
    // are computed first, as "input" does, and a failure saves nothing.
    if (!fieldsshowsession()) {
        Button1Click();
        if (!fieldsshowsession()) return false;
    }
    try {
        session_.saveproject(path,
                             "Orlith concrete " + QApplication::applicationVersion().toStdString());
    } catch (const ProjectError& e) {
        report(
            errortext(tr("Cannot save the project: %1").arg(QString::fromStdString(e.message()))));
        return false;
    }
    rememberproject(path);
    shownote(path);
    return true;
}

bool TForm1::saveproject() {
    return projectpath() ? saveprojectto(*projectpath()) : saveprojectas();
}

bool TForm1::saveprojectas() {
    const QString start =
        projectpath() ? *projectpath() : QDir::current().filePath(tr("concrete.orlith"));
    const QString path =
        asksavepath(this, tr("Save project"), start,
                    {{tr("Orlith concrete project (*.orlith)"), "orlith"}}, askreplace);
    if (path.isEmpty()) return false;
    return saveprojectto(path);
}

void TForm1::openprojectdialog() {
    if (!mayleaveproject()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open project"),
        projectpath() ? QFileInfo(*projectpath()).path() : QDir::currentPath(),
        tr("Orlith concrete project (*.orlith)"));
    if (!path.isEmpty()) openproject(path);
}

void TForm1::updatecaption() {
    // No project in use: the window's own caption, as it always was.
    QString caption = QString::fromUtf8(kCaption);
    if (projectpath())
        caption = QFileInfo(*projectpath()).fileName() + (projectmodified() ? "*" : "") +
                  QString::fromUtf8(" \u2014 ") + caption;
    if (window()->windowTitle() != caption) window()->setWindowTitle(caption);
    if (windowTitle() != caption) setWindowTitle(caption);
}

bool TForm1::mayleaveproject() {
    if (!projectmodified()) return true;
    const QMessageBox::StandardButton answer =
        askunsaved
            ? askunsaved()
            : QMessageBox::question(this, tr(kApplicationTitle),
                                    tr("The project \"%1\" has changes that are not saved.")
                                        .arg(QFileInfo(*projectpath()).fileName()),
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                    QMessageBox::Save);
    if (answer == QMessageBox::Save) return saveproject();
    return answer == QMessageBox::Discard;
}

QSettings* TForm1::settings() const {
    return settingsfile.isEmpty() ? new QSettings("orlith-concrete", "orlith-concrete")
                                  : new QSettings(settingsfile, QSettings::IniFormat);
}

QStringList TForm1::recentprojects() const {
    const std::unique_ptr<QSettings> s(settings());
    return s->value(kRecentKey).toStringList();
}

void TForm1::rememberproject(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList list = recentprojects();
    list.removeAll(full);
    list.prepend(full);
    while (list.size() > kRecentProjects) list.removeLast();
    const std::unique_ptr<QSettings> s(settings());
    s->setValue(kRecentKey, list);
}

void TForm1::fillrecentmenu() {
    RecentMenu->clear();
    const QStringList list = recentprojects();
    if (list.isEmpty()) RecentMenu->addAction(tr("No recent projects"))->setEnabled(false);
    for (const QString& path : list)
        connect(RecentMenu->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] {
                    if (mayleaveproject()) openproject(path);
                });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (mayleaveproject())
        event->accept();
    else
        event->ignore();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(".orlith", Qt::CaseInsensitive)) {
            event->acceptProposedAction();
            return;
        }
}

void TForm1::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(".orlith", Qt::CaseInsensitive)) {
            event->acceptProposedAction();
            if (mayleaveproject()) openproject(url.toLocalFile());
            return;
        }
}

}  // namespace orlith
