// SPDX-License-Identifier: MIT
// A group box that looks exactly as the style draws it, but under the Fusion
// style draws its frame itself from Fusion's own frame picture, read with
// readpng: Fusion reads that picture in a way that loads every image format
// plugin on the window's first paint. Under any other style it is a plain
// QGroupBox.
#pragma once

#include <QGroupBox>

namespace orlith {

class GroupBox : public QGroupBox {
  public:
    GroupBox(const QString& title, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orlith
