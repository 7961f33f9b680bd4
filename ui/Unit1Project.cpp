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
#include "model/numbertext.h"
#include "model/presets.h"
#include "ui/Unit1.h"
#include "ui/pngimage.h"

namespace orlith {

namespace {

constexpr int kRecentProjects = 8;
const char* const kRecentKey = "recentProjects";

// A field's text as a project keeps it: with "." for the user's separator.
std::string withpoint(const QString& text, const std::string& separator) {
    std::string out = text.toStdString();
    if (separator == ".") return out;
    for (std::size_t at = out.find(separator); at != std::string::npos;
         at = out.find(separator, at + 1))
        out.replace(at, separator.size(), ".");
    return out;
}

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
                          const char* icon) {
        auto* button = new QToolButton(bar);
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
    row->addStretch(1);  // at the right end, whether the notes are shown or not
    OpenButton =
        make("OpenButton", tr("Open..."), tr("Open a project (Ctrl+O)"), "standardbutton-open");
    SaveButton =
        make("SaveButton", tr("Save"), tr("Save the project (Ctrl+S)"), "standardbutton-save");
    SaveAsButton = make("SaveAsButton", tr("Save as..."),
                        tr("Save the project in a new file (Ctrl+Shift+S)"), "floppy");
    RecentMenu = new QMenu(OpenButton);
    OpenButton->setMenu(RecentMenu);
    OpenButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(RecentMenu, &QMenu::aboutToShow, this, [this] { fillrecentmenu(); });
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

Project TForm1::currentproject() const {
    Project p;
    p.code = designcode();
    p.unitsystem = ComboBox4->currentText().toStdString();
    p.shown = ComboBox3->currentIndex() == 1 ? Side::Tension : Side::Compression;
    if (const auto preset = presetat(ComboBox1->currentIndex())) {
        if (Edit1->text() == fixedtext(preset->fc) && Edit2->text() == fixedtext(preset->ft))
            p.classname = ComboBox1->currentText().toStdString();
    }
    p.fc = withpoint(Edit1->text(), separator_);
    p.ft = withpoint(Edit2->text(), separator_);
    p.ec = withpoint(Edit3->text(), separator_);
    if (ConfinementInputs && ConfinementInputs->ConfinedBox->isChecked()) {
        const ConfinementPage& page = *ConfinementInputs;
        p.confinement = ConfinementTexts{withpoint(page.RhoSEdit->text(), separator_),
                                         withpoint(page.FyhEdit->text(), separator_),
                                         withpoint(page.KeEdit->text(), separator_),
                                         withpoint(page.EpsSuEdit->text(), separator_)};
    }
    p.compoint = model_.compoint;
    p.tenpoint = model_.tenpoint;
    return p;
}

bool TForm1::openproject(const QString& path) {
    Project p;
    try {
        p = readprojectfile(path);
        projectconfinement(p, path);  // its texts read before anything changes
    } catch (const ProjectError& e) {
        report(errortext(QString::fromStdString(e.message())));
        return false;
    }
    enddrag();
    const auto text = [this](const std::string& plain) { return fixedtext(plain); };
    {
        // The fields and lists take the project's values without running
        // their handlers; the calculation then runs once.
        const QSignalBlocker b1(Edit1), b2(Edit2), b3(Edit3), b4(ComboBox1), b5(ComboBox5),
            b6(ComboBox3);
        Edit1->setText(text(p.fc));
        Edit2->setText(text(p.ft));
        Edit3->setText(text(p.ec));
        for (int i = 0; i < ComboBox1->count(); ++i)
            if (ComboBox1->itemText(i).toStdString() == p.classname) ComboBox1->setCurrentIndex(i);
        for (std::size_t i = 0; i < kDesignCodes.size(); ++i)
            if (kDesignCodes[i].code == p.code) ComboBox5->setCurrentIndex(static_cast<int>(i));
        ComboBox3->setCurrentIndex(p.shown == Side::Tension ? 1 : 0);
    }
    if (p.confinement || ConfinementInputs) {
        createconfinement();
        ConfinementInputs->settexts(p.confinement.has_value(),
                                    p.confinement ? text(p.confinement->rhos) : QString(),
                                    p.confinement ? text(p.confinement->fyh) : QString(),
                                    p.confinement ? text(p.confinement->ke) : QString(),
                                    p.confinement ? text(p.confinement->epssu) : QString());
    }
    Button1Click();
    // The backbones as saved, for the curves just computed; no undo step
    // leads back to the state before the file.
    setbackbones(model_, Backbones{p.compoint, p.tenpoint, std::nullopt});
    markbackbone(model_);
    undostack_.clear();
    for (int field = kFirstOutputField; field < kFirstOutputField + kOutputCount; ++field)
        setoutput(field, QString());
    outputsfor_.reset();
    guarded([&] { redraw(); });
    refreshtable();
    updatewarnings();
    projectpath_ = path;
    savedproject_ = currentproject();
    rememberproject(path);
    updatecaption();
    return true;
}

bool TForm1::saveprojectto(const QString& path) {
    const Project p = currentproject();
    try {
        // What is written must read back: a field that is no number is said
        // now, not when the file is opened again.
        readprojectjson(projectjson(p, "check"), path);
        writeprojectfile(path, p,
                         "Orlith concrete " + QApplication::applicationVersion().toStdString());
    } catch (const ProjectError& e) {
        report(
            errortext(tr("Cannot save the project: %1").arg(QString::fromStdString(e.message()))));
        return false;
    }
    projectpath_ = path;
    savedproject_ = p;
    rememberproject(path);
    updatecaption();
    shownote(path);
    return true;
}

bool TForm1::saveproject() {
    return projectpath_ ? saveprojectto(*projectpath_) : saveprojectas();
}

bool TForm1::saveprojectas() {
    const QString start =
        projectpath_ ? *projectpath_ : QDir::current().filePath(tr("concrete.orlith"));
    QString path = QFileDialog::getSaveFileName(this, tr("Save project"), start,
                                                tr("Orlith concrete project (*.orlith)"));
    if (path.isEmpty()) return false;
    if (!path.endsWith(".orlith", Qt::CaseInsensitive)) path += ".orlith";
    return saveprojectto(path);
}

void TForm1::openprojectdialog() {
    if (!mayleaveproject()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open project"),
        projectpath_ ? QFileInfo(*projectpath_).path() : QDir::currentPath(),
        tr("Orlith concrete project (*.orlith)"));
    if (!path.isEmpty()) openproject(path);
}

bool TForm1::projectmodified() const {
    return projectpath_ && savedproject_ && !(currentproject() == *savedproject_);
}

void TForm1::updatecaption() {
    // No project in use: the window's own caption, as it always was.
    QString caption = QString::fromUtf8(kCaption);
    if (projectpath_)
        caption = QFileInfo(*projectpath_).fileName() + (projectmodified() ? "*" : "") +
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
                                        .arg(QFileInfo(*projectpath_).fileName()),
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
