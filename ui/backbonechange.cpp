// SPDX-License-Identifier: MIT
#include "ui/backbonechange.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace orlith {

bool TypingFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeyCombination combination = key->keyCombination();
    const bool undo = combination == QKeyCombination(Qt::CTRL, Qt::Key_Z);
    const bool redo = combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
                      combination == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    // Filtered out unaccepted, the override does not hold: the key goes on to
    // the window's shortcut.
    if (undo && !field->isUndoAvailable()) return true;
    if (redo && !field->isRedoAvailable()) return true;
    return false;
}

}  // namespace orlith
