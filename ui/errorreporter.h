// SPDX-License-Identifier: MIT
// The window's error box: a failed handler's message, shown once the window
// is on the screen (a failure of the first calculation, which runs before it
// is, waits until then), and the texts the box gives a failure.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/concrete/curves.h"

class QWidget;

namespace orlith {

// The box's text for a failure's message: a full stop is added when the last
// character sorts after ".".
QString errortext(const QString& message);
// "'<text>' is not a valid floating point value" for a field's text.
QString conversionmessage(const QString& text);
// The error box for a message, shown as plain text whatever it holds.
void showerrorbox(QWidget* parent, const QString& text);

class ErrorReporter : public QObject {
  public:
    // `show` puts a message up (the error box, or a test's recorder).
    ErrorReporter(QWidget* window, std::function<void(const QString& text)> show);

    // Shows the text now, or once the window is on the screen.
    void report(const QString& text);
    // Runs a handler's body; a failure ends it and its message is reported.
    // An input that is not a number is quoted as its field holds it: the
    // model saw it as UTF-8, which cannot carry every UTF-16 text.
    void guarded(const std::function<void()>& body,
                 const std::function<QString(CalculationInput input)>& fieldtext);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void(const QString& text)> show_;
    QStringList waiting_;  // messages waiting for the window to be on the screen
};

}  // namespace orlith
