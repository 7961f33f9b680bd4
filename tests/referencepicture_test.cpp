// SPDX-License-Identifier: MIT
// The reference pictures drawn from their JPEGs row by row: any part of the
// control painted alone has the picture's pixels, and the row decoder stops
// where it is told and refuses what is not a JPEG.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QRegion>

#include "tests/casenames.h"
#include "ui/jpeg.h"
#include "ui/referencepicture.h"

namespace orlith {
namespace {

QByteArray resourcebytes(const char* path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PartCase {
    const char* name;
    QRect part;
};

class PicturePart : public ::testing::TestWithParam<PartCase> {};

TEST_P(PicturePart, HasThePicturesPixelsAndNothingAround) {
    const QImage original = decodejpeg(resourcebytes(":/pictures/basic.jpg"));
    ASSERT_EQ(original.size(), QSize(479, 199));
    ReferencePicture shown(":/pictures/basic", nullptr);
    shown.resize(original.size());
    QImage target(original.size(), QImage::Format_RGB32);
    target.fill(Qt::magenta);
    const QRect part = GetParam().part;
    shown.render(&target, part.topLeft(), QRegion(part));  // the part in its own place
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const QRgb expected = part.contains(x, y) ? original.pixel(x, y) : qRgb(255, 0, 255);
            ASSERT_EQ(target.pixel(x, y), expected) << x << ", " << y;
        }
    EXPECT_TRUE(shown.kept().isNull());
}

INSTANTIATE_TEST_SUITE_P(Parts, PicturePart,
                         ::testing::Values(PartCase{"whole", QRect(0, 0, 479, 199)},
                                           PartCase{"top_row", QRect(0, 0, 479, 1)},
                                           PartCase{"bottom_row", QRect(0, 198, 479, 1)},
                                           PartCase{"one_pixel", QRect(240, 100, 1, 1)},
                                           PartCase{"field_box", QRect(97, 102, 67, 22)},
                                           PartCase{"right_edge", QRect(470, 20, 9, 170)}),
                         [](const ::testing::TestParamInfo<PartCase>& info) {
                             return casename(info.index, info.param.name);
                         });

TEST(JpegRows, StopAfterTheRowAskedFor) {
    const QByteArray data = resourcebytes(":/pictures/strengthloss.jpg");
    const QImage whole = decodejpeg(data);
    ASSERT_EQ(whole.size(), QSize(321, 134));
    for (const int last : {0, 1, 57, 133, 134, 1000}) {
        QImage line;
        int rows = 0;
        const bool read = decodejpegrows(
            data, last,
            [&line](QSize size, int) {
                if (line.isNull()) line = QImage(size.width(), 1, QImage::Format_RGB32);
                return line.bits();
            },
            [&](int y) {
                EXPECT_EQ(y, rows);
                EXPECT_TRUE(line == whole.copy(0, y, whole.width(), 1)) << "row " << y;
                ++rows;
            });
        EXPECT_TRUE(read);
        EXPECT_EQ(rows, std::min(last + 1, 134)) << "last " << last;
    }
}

TEST(JpegRows, RefuseWhatIsNoJpegAndStopWhereARowHasNowhereToGo) {
    int rows = 0;
    const auto nowhere = [](QSize, int) -> uchar* { return nullptr; };
    const auto count = [&rows](int) { ++rows; };
    EXPECT_FALSE(decodejpegrows(QByteArray("not a picture"), 10, nowhere, count));
    EXPECT_FALSE(decodejpegrows(QByteArray(), 10, nowhere, count));
    EXPECT_FALSE(decodejpegrows(resourcebytes(":/pictures/basic.jpg"), 10, nowhere, count));
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(decodejpeg(QByteArray("\xff\xd8\xff", 3)).isNull());
}

}  // namespace
}  // namespace orlith
