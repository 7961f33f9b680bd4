// SPDX-License-Identifier: MIT
// Windows only: Windows announces a change of the regional settings (a new
// decimal symbol among them) by sending WM_SETTINGCHANGE with "intl" to every
// top-level window. Qt's Windows platform passes that on to no widget, where
// on other systems the application gives each window a LocaleChange event.
// This filter does the same on Windows.
#pragma once

#include <QAbstractNativeEventFilter>

namespace orlith {

class RegionalSettingsWatch : public QAbstractNativeEventFilter {
  public:
    // Posts QEvent::LocaleChange to each top-level widget when the message is
    // the regional settings' change; lets Qt handle every message as before.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
};

}  // namespace orlith
