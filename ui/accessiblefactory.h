// SPDX-License-Identifier: MIT
// How a control of the program's own class gets its screen-reader interface:
// installaccessible<Control, Interface>() (once per class; later calls do
// nothing) has Qt make an `Interface(widget)` for every `Control`.
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QWidget>

namespace orlith {

template <class Control, class Interface>
QAccessibleInterface* accessiblefor(const QString& classname, QObject* object) {
    if (classname == QLatin1String(Control::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new Interface(static_cast<QWidget*>(object));
    return nullptr;
}

template <class Control, class Interface>
void installaccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessiblefor<Control, Interface>);
        return true;
    }();
    (void)installed;
}

}  // namespace orlith
