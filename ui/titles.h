// SPDX-License-Identifier: MIT
// The program's names on the screen: its title (boxes, the desktop) and the
// window's own caption.
#pragma once

#include <QtGlobal>

namespace orlith {

inline constexpr const char* kApplicationTitle =
    QT_TRANSLATE_NOOP("orlith::TForm1", "Orlith concrete");
// The window's own caption, shown alone while no project is in use.
inline constexpr const char* kCaption = "Brenlow-混凝土材料单轴本构(中国规范)";

}  // namespace orlith
