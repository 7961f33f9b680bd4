// SPDX-License-Identifier: MIT
#include "ui/groupbox.h"

#include <QtWidgets/qdrawutil.h>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>

#include "ui/pngimage.h"

namespace orlith {

namespace {

// Fusion's frame picture, a nine-patch with 6-pixel borders; null where this
// Qt has no such resource.
const QPixmap& fusionframe() {
    static const QPixmap frame = QPixmap::fromImage(
        readpng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")));
    return frame;
}

}  // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupBox::paintEvent(QPaintEvent* event) {
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        fusionframe().isNull()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (option.subControls & QStyle::SC_GroupBoxFrame) {
        // Where Fusion puts the picture: the frame's rectangle lowered by a
        // 3-pixel margin and, unless the box has neither title nor check box,
        // by the title line (the taller of the text and a radio indicator).
        const bool titleline = !title().isEmpty() || isCheckable();
        QRect frame =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        frame.setTop(frame.top() + 3 +
                     (titleline
                          ? std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                     option.fontMetrics.height())
                          : 0));
        qDrawBorderPixmap(&painter, frame, QMargins(6, 6, 6, 6), fusionframe());
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace orlith
