// SPDX-License-Identifier: MIT
// The window tests never touch the user's own settings: each test program
// keeps them (and Qt's) in a folder of its own, gone with it, set before
// anything reads them. Windows keeps a user's settings in the registry of
// the test run's own Wine prefix.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace orlith {

inline bool keepusersettingsapart() {
    static QTemporaryDir home;
    if (!home.isValid()) return false;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    return true;
}

}  // namespace orlith
