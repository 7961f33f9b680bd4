// SPDX-License-Identifier: MIT
// A one-line label that cuts its text to its width with "…" whenever it is
// set or the label is resized, so that it never runs under what lies beside
// it; the whole text stays in its tooltip and accessible description.
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <functional>

namespace orlith {

class ElidedLabel : public QLabel {
  public:
    using QLabel::QLabel;

    void setwholetext(const QString& text) {
        whole_ = text;
        elide();
    }
    const QString& wholetext() const { return whole_; }

    // What a click on it does; none by default.
    std::function<void()> onclick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (onclick && event->button() == Qt::LeftButton) onclick();
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        elide();
    }

  private:
    void elide() {
        const int room = std::max(0, contentsRect().width());
        setText(fontMetrics().elidedText(whole_, Qt::ElideRight, room));
    }
    QString whole_;
};

}  // namespace orlith
