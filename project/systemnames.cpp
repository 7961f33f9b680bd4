// SPDX-License-Identifier: MIT
#include "project/systemnames.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <vector>

#ifdef _WIN32
#include <QDir>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#endif

namespace orlith {

namespace {

#ifndef _WIN32
// The names in a folder that Qt shows as `shown`.
std::vector<std::string> namesshownas(const std::string& folder, const QString& shown) {
    std::vector<std::string> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return found;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))) ==
            shown)
            found.emplace_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}
#endif

}  // namespace

std::string chosenname(const QString& chosen) {
#ifdef _WIN32
    return chosen.toStdString();
#else
    if (!chosen.contains(QChar::ReplacementCharacter)) return writername(chosen);
    std::string name;  // the parts found so far, each followed by its '/'
    const QStringList parts = chosen.split('/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        std::string found = writername(part);
        if (part.contains(QChar::ReplacementCharacter)) {
            const std::string folder = name.empty() ? "." : name;
            const std::vector<std::string> names = namesshownas(folder, part);
            if (names.size() > 1) {
                std::string listed;
                for (const std::string& n : names)
                    listed += (listed.empty() ? "\"" : ", \"") + shownfilename(n) + "\"";
                const bool root = folder == "/";
                throw NameError(
                    shownfilename(root ? folder
                                       : folder.substr(0, folder.find_last_not_of('/') + 1)) +
                    ": the names " + listed +
                    " look alike here; rename all but one of them to choose it");
            }
            if (names.size() == 1) found = names.front();
        }
        name += found;
        if (i + 1 < parts.size()) name += '/';
    }
    return name;
#endif
}

std::string droppedname(const QUrl& url) {
#ifdef _WIN32
    return url.toLocalFile().toStdString();
#else
    // The path's percent-encoding holds the bytes that are not UTF-8.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
#endif
}

std::string argumentname(const QString& value, std::span<const std::string_view> candidates) {
#ifdef _WIN32
    // Qt read the UTF-16 command line whole; the narrow arguments are in the
    // ANSI code page and could not carry every name.
    (void)candidates;
    return value.toStdString();
#else
    std::string found = writername(value);
    for (const std::string_view candidate : candidates)
        if (QFile::decodeName(
                QByteArray(candidate.data(), static_cast<qsizetype>(candidate.size()))) == value)
            found = candidate;
    return found;
#endif
}

std::string absolutename(const std::string& name) {
#ifdef _WIN32
    return QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString();
#else
    if (name.starts_with('/')) return name;
    std::string folder(4096, '\0');
    while (!getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE) return name;
        folder.resize(folder.size() * 2);
    }
    folder.resize(std::char_traits<char>::length(folder.c_str()));
    return folder + (folder.ends_with('/') ? "" : "/") + name;
#endif
}

bool nameexists(const std::string& name) {
#ifdef _WIN32
    const QFileInfo info(QString::fromStdString(name));
    return info.exists() || info.isSymLink();
#else
    struct stat status;
    return lstat(name.c_str(), &status) == 0;  // a link to nothing is there too
#endif
}

std::string shownfilename(const std::string& name) {
    // Valid UTF-8 as it is; any other byte as \xNN, so that a name in
    // another encoding (GBK, Latin-1) is named without being changed.
    std::string shown;
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    std::size_t i = 0;
    while (i < name.size()) {
        const unsigned char c = bytes[i];
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        bool valid = length != 0 && i + length <= name.size();
        for (std::size_t k = 1; valid && k < length; ++k) valid = (bytes[i + k] >> 6) == 2;
        if (valid && length > 1) {
            const QString decoded =
                QString::fromUtf8(name.data() + i, static_cast<qsizetype>(length));
            valid = decoded.size() >= 1 && !decoded.contains(QChar::ReplacementCharacter);
        }
        if (valid) {
            shown.append(name, i, length);
            i += length;
        } else {
            static const char* const hex = "0123456789abcdef";
            shown += std::string("\\x") + hex[c >> 4] + hex[c & 15];
            ++i;
        }
    }
    return shown;
}

std::string shownprojectpath(const std::string& name) {
#ifdef _WIN32
    return QDir::toNativeSeparators(QString::fromStdString(name)).toStdString();
#else
    return shownfilename(name);
#endif
}

namespace {

// Where the last part of a name starts.
std::size_t lastpartstart(const std::string& name) {
#ifdef _WIN32
    const std::size_t separator = name.find_last_of("/\\");
#else
    const std::size_t separator = name.find_last_of('/');
#endif
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

QString shownlastpart(const std::string& name) {
    return shownname(name.substr(lastpartstart(name)));
}

QString folderof(const std::string& name) {
    const std::size_t start = lastpartstart(name);
    const std::string folder = start == 0 ? "." : name.substr(0, start == 1 ? 1 : start - 1);
#ifdef _WIN32
    return QString::fromStdString(folder);
#else
    const QString text = QFile::decodeName(QByteArray::fromStdString(folder));
    return writername(text) == folder ? text : QString();
#endif
}

}  // namespace orlith
