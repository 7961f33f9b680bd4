// SPDX-License-Identifier: MIT
// A file's name as the system has it, and the roads to it from Qt's texts.
// On Linux a name is the file system's own bytes, which need not be text in
// any encoding (a name from an older Chinese Windows tool is GBK): Qt shows
// such bytes as U+FFFD and cannot give them back, so every name the program
// is given (an argument, a dialog's choice, a drop, the recent list) is
// turned into the bytes here, once, and kept as bytes. On Windows a name is
// UTF-16, which Qt holds whole; the writer and the readers take it as UTF-8.
// A name is shown with \xNN for each byte that is not UTF-8: named, never
// changed.
#pragma once

#include <QFile>
#include <QString>
#include <QUrl>
#include <span>
#include <string>
#include <string_view>

#include "model/common/faults.h"

namespace orlith {

// A name that cannot be told apart from another: the message says which.
class NameError : public Failure {
  public:
    using Failure::Failure;
};

// Qt's text for a name, as the system has it. Only for texts that hold the
// name whole (typed, or made by the program); what Qt read from the system
// goes through chosenname.
inline std::string writername(const QString& path) {
#ifdef _WIN32
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

// A system's reason for a failure, as text.
inline QString reasontext(const std::string& reason) {
#ifdef _WIN32
    return QString::fromStdString(reason);
#else
    return QString::fromLocal8Bit(reason);
#endif
}

// A name a dialog gave back (from the file system's listing, through Qt): each
// part of it that Qt could not show is found again among its folder's names
// by the text Qt shows for them. A part that no name of the folder matches is
// a new name (written as it reads); one that several match throws NameError
// naming them.
std::string chosenname(const QString& chosen);

// The name of a local file dropped on the window or opened by the desktop:
// its URL keeps the bytes percent-encoded.
std::string droppedname(const QUrl& url);

// An argument of the command line that Qt read as `value`: the last of the
// candidates (the raw arguments that can hold it) that Qt reads as the same
// text, or the text's own bytes.
std::string argumentname(const QString& value, std::span<const std::string_view> candidates);

// The name made absolute against the current folder.
std::string absolutename(const std::string& name);

// Whether anything has the name.
bool nameexists(const std::string& name);

// For a message: valid UTF-8 as it is, any other byte as \xNN.
std::string shownfilename(const std::string& name);

// A name as the window, the sheet and its data show it: with the system's own
// separators, any byte that is not UTF-8 as \xNN.
std::string shownprojectpath(const std::string& name);
inline QString shownname(const std::string& name) {
    return QString::fromStdString(shownprojectpath(name));
}
// The last part of a name (the file's own name, without its folder), shown.
QString shownlastpart(const std::string& name);
// The folder part as Qt's text, for a dialog to start in (empty when Qt
// could not reach it by its text).
QString folderof(const std::string& name);

}  // namespace orlith
