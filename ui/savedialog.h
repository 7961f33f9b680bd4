// SPDX-License-Identifier: MIT
// Asking where to save: the file dialog with one filter per kind of file,
// whose extension is put on a name typed without one before the dialog
// checks whether the file exists, so that it asks before it replaces any
// file, whatever was typed. Where a native dialog hands the name back
// without its extension, the extension is put on here and the question,
// if the file exists, asked here.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace orlith {

struct FileKind {
    QString caption;  // "PDF calculation sheet (*.pdf)"
    QString suffix;   // "pdf"
};

// The path chosen, with the extension of its kind; empty when the user
// cancels or declines to replace. `replace` asks whether an existing file
// may be replaced (a box by default); tests put an answer there.
QString asksavepath(QWidget* parent, const QString& title, const QString& start,
                    const std::vector<FileKind>& kinds,
                    const std::function<bool(const QString& path)>& replace = {});

// The path with the suffix put on where it has none of the kinds'; whether
// it was.
QString withsuffix(const QString& path, const std::vector<FileKind>& kinds, const QString& suffix,
                   bool* added = nullptr);

}  // namespace orlith
