// SPDX-License-Identifier: MIT
#include "ui/regionalsettings.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cwchar>
#endif

namespace orlith {

bool RegionalSettingsWatch::nativeEventFilter(const QByteArray& type, void* message,
                                              qintptr* /*result*/) {
#ifdef Q_OS_WIN
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_SETTINGCHANGE || msg->lParam == 0 ||
        std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") != 0)
        return false;
    // Posted, not sent: the window procedure that delivers the message is
    // not the place to re-lay out widgets.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QCoreApplication::postEvent(widget, new QEvent(QEvent::LocaleChange));
#else
    (void)type;
    (void)message;
#endif
    return false;
}

}  // namespace orlith
