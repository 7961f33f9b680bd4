// SPDX-License-Identifier: MIT
// Every output field shows its whole text at its specified size, at scale
// 1, 1.5 and 2: measured with the field's own font metrics against the room
// the line edit gives its text, and on its pixels (the field drawn with the
// cursor at the start and at the end is the same picture: nothing scrolled
// out of view).
#include <QStyle>
#include <QStyleOptionFrame>

#include "model/backbone/outputtable.h"
#include "tests/casenames.h"
#include "tests/window_fixture.h"

namespace orlith {
namespace {

// The room a line edit gives its text, as it lays it out: the contents
// rectangle of its style, less its text margins and its own margin of two
// on each side; the text needs its width plus one and the cursor's.
bool fitswhole(const QLineEdit& field, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    QRect room = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    room = room.marginsRemoved(field.textMargins());
    const int width = room.width() - 2 * 2;
    const int used = qRound(QFontMetricsF(field.font()).horizontalAdvance(text)) + 1 + 1;
    return used <= width;
}

QImage drawn(QLineEdit& field, int cursor) {
    field.setCursorPosition(cursor);
    return field.grab().toImage();
}

struct FieldCase {
    const char* name;
    qreal ratio;
};

class OutputFieldText : public WindowTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(OutputFieldText, IsWhollyInView) {
    open(GetParam().ratio);
    // The widest texts of each kind of value: a positive one (every digit
    // is as wide; "+" is wider than "-"), a ratio, and a negative one, which
    // only a backbone the analysis program refuses gives, in the fields
    // wider than the narrowest.
    const QStringList positive = {"8.888E+008", "1.000E+000", "3.779E-001"};
    for (int n = kFirstOutputField; n < kFirstOutputField + kOutputCount; ++n) {
        QLineEdit& field = *form->outputfield(n);
        QStringList texts = positive;
        if (field.width() > 57)
            texts << "-1.234E+004"
                  << "-8.888E+008";
        for (const QString& text : texts) {
            SCOPED_TRACE("Edit" + std::to_string(n) + " " + text.toStdString());
            field.setText(text);
            EXPECT_TRUE(fitswhole(field, text));
            EXPECT_EQ(drawn(field, 0), drawn(field, static_cast<int>(text.size())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, OutputFieldText,
                         ::testing::Values(FieldCase{"ratio1", 1}, FieldCase{"ratio1_5", 1.5},
                                           FieldCase{"ratio2", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The test above can fail: a text a character wider than the room scrolls.
TEST_F(WindowTest, ATextWiderThanItsFieldIsSeenToScroll) {
    QLineEdit& field = *form->outputfield(19);  // the narrowest, 57 pixels
    const QString text = "-1.234E+004x";
    field.setText(text);
    EXPECT_FALSE(fitswhole(field, text));
    EXPECT_NE(drawn(field, 0), drawn(field, static_cast<int>(text.size())));
}

}  // namespace
}  // namespace orlith
