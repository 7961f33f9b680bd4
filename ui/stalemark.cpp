// SPDX-License-Identifier: MIT
#include "ui/stalemark.h"

#include <QPalette>

namespace orlith {

namespace {
const QColor kMarkColour(160, 0, 0);
}  // namespace

void StaleMark::make() {
    QWidget* page = fields_.front()->parentWidget();
    QRect around;
    for (const QLineEdit* f : fields_) around = around.united(f->geometry());
    frame_ = new QFrame(page);
    frame_->setObjectName("StaleFrame");
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(2);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::WindowText, kMarkColour);
    frame_->setPalette(palette);
    frame_->setGeometry(around.adjusted(-4, -4, 4, 4));
    // Drawn around the fields, never taking their clicks.
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_ = new QLabel(page);
    label_->setObjectName("StaleNote");
    label_->setAutoFillBackground(true);
    QPalette note = label_->palette();
    note.setColor(QPalette::Window, kMarkColour);
    note.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(note);
    label_->setContentsMargins(4, 1, 4, 1);
    label_->setTextFormat(Qt::PlainText);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Under the frame, clear of the reference picture's own words above.
    label_->move(frame_->geometry().left(), frame_->geometry().bottom() + 1);
}

void StaleMark::show(const QString& text) {
    // Most changes leave it as it is: nothing is made or touched then.
    if (text == (shown() ? label_->text() : QString())) return;
    if (!frame_) make();
    label_->setText(text);
    label_->adjustSize();
    label_->setAccessibleName(text);
    frame_->setVisible(!text.isEmpty());
    label_->setVisible(!text.isEmpty());
    frame_->raise();
    label_->raise();
    for (QLineEdit* f : fields_) f->setAccessibleDescription(text);
}

}  // namespace orlith
