// SPDX-License-Identifier: MIT
// A drop-down list's items at a fixed height: the list's own delegate
// paints them (the style's look stays), only their height is set.
#pragma once

#include <QAbstractItemDelegate>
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

}  // namespace orlith
