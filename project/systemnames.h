// SPDX-License-Identifier: MIT
// Between Qt's texts and the one safe writer: the name it is given and the
// reason it gives back. On Windows the writer takes and gives UTF-8 (it opens
// files by their UTF-16 names); elsewhere a name is the file system's own
// bytes and a reason is in the locale's encoding.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace orlith {

inline std::string writername(const QString& path) {
#ifdef _WIN32
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

inline QString reasontext(const std::string& reason) {
#ifdef _WIN32
    return QString::fromStdString(reason);
#else
    return QString::fromLocal8Bit(reason);
#endif
}

}  // namespace orlith
