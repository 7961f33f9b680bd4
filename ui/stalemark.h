// SPDX-License-Identifier: MIT
// The mark over a reference page's output fields while they hold the
// parameters of a backbone set for other inputs than those shown: a frame
// around the fields and, above them, what the backbone was set for. Its
// colours are fixed (white on dark red), as the fields' yellow is, so that
// it reads in light and dark palettes alike; a screen reader hears it in
// each field's description.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <vector>

namespace orlith {

class StaleMark {
  public:
    // Over these fields of one page (their parent); nothing is made until
    // the mark is first shown.
    explicit StaleMark(std::vector<QLineEdit*> fields) : fields_(std::move(fields)) {}
    // Shown with its text, or hidden for an empty one.
    void show(const QString& text);
    bool shown() const { return label_ && label_->isVisible(); }

  private:
    void make();
    std::vector<QLineEdit*> fields_;
    QFrame* frame_ = nullptr;
    QLabel* label_ = nullptr;
};

}  // namespace orlith
