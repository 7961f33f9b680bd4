// SPDX-License-Identifier: MIT
// How the system names a path and why it could not be written, for tests
// that check the messages: a POSIX path as given with the C library's text,
// or on Windows the full path with backslashes and the system's own text.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include <string>

namespace orlith {

// A path as the writer's messages name it.
inline std::string shownpath(const std::string& path) {
#ifdef _WIN32
    char full[MAX_PATH * 2];
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length == 0 || length >= sizeof full ? path : std::string(full, length);
#else
    return path;
#endif
}

// The reason given for a file in a folder that does not exist.
inline std::string missingfolderreason() {
#ifdef _WIN32
    char text[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   ERROR_PATH_NOT_FOUND, 0, text, sizeof text, nullptr);
    std::string reason = text;
    while (!reason.empty() && std::string(" .\r\n").find(reason.back()) != std::string::npos)
        reason.pop_back();
    return reason;
#else
    return "No such file or directory";
#endif
}

}  // namespace orlith
