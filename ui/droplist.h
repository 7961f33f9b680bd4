// SPDX-License-Identifier: MIT
// A drop-down list whose items are a fixed height: the list's own delegate
// paints them (the style's look stays), only their height is set. The
// list's popup is made on its first showing, not with the list: the window
// starts without four popups it does not show.
#pragma once

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QPointer>

namespace orlith {

class ItemHeight : public QAbstractItemDelegate {
  public:
    ItemHeight(QAbstractItemDelegate* own, int height, QObject* parent)
        : QAbstractItemDelegate(parent), own_(own), height_(height) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        own_->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {own_->sizeHint(option, index).width(), height_};
    }

  private:
    QPointer<QAbstractItemDelegate> own_;
    int height_;
};

class DropList : public QComboBox {
  public:
    DropList(int itemheight, QWidget* parent) : QComboBox(parent), itemheight_(itemheight) {}

    void showPopup() override {
        if (!sized_) {
            setItemDelegate(new ItemHeight(itemDelegate(), itemheight_, this));
            sized_ = true;
        }
        QComboBox::showPopup();
    }

  private:
    int itemheight_;
    bool sized_ = false;
};

}  // namespace orlith
