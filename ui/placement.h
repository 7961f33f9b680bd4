// SPDX-License-Identifier: MIT
// Controls at fixed places, as the window lays them out.
#pragma once

namespace orlith {

// Names a control and puts it at a place of its parent.
template <typename Widget>
Widget* place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

}  // namespace orlith
