// SPDX-License-Identifier: MIT
#include "ui/regionalsettings.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <windows.h>

#include <cwchar>

namespace orlith {

bool RegionalSettingsWatch::nativeEventFilter(const QByteArray& type, void* message,
                                              qintptr* /*result*/) {
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_SETTINGCHANGE || msg->lParam == 0 ||
        std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") != 0)
        return false;
    // Posted, not sent: the window procedure that delivers the message is
    // not the place to re-lay out widgets.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QCoreApplication::postEvent(widget, new QEvent(QEvent::LocaleChange));
    return false;
}

}  // namespace orlith
