// SPDX-License-Identifier: MIT
// Undo and redo of backbone edits: each step keeps both backbones before and
// after, bit for bit, and puts them back through the window.
#pragma once

#include <QObject>
#include <QUndoCommand>
#include <functional>

#include "model/backbone/backbone.h"

namespace orlith {

class BackboneChange : public QUndoCommand {
  public:
    // The change is already made when it is pushed: its first redo does
    // nothing.
    BackboneChange(const Backbones& before, const Backbones& after, const QString& text,
                   std::function<void(const Backbones&)> apply)
        : QUndoCommand(text), before_(before), after_(after), apply_(std::move(apply)) {}
    void undo() override { apply_(before_); }
    void redo() override {
        if (done_) {
            done_ = false;
            return;
        }
        apply_(after_);
    }

  private:
    Backbones before_, after_;
    std::function<void(const Backbones&)> apply_;
    bool done_ = true;
};

// On a text field: lets the undo and redo keys reach the field while it has
// typing of its own to undo or redo, and the window's backbone steps
// otherwise.
class TypingFirst : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orlith
