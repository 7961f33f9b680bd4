// Draws the two reference pictures of the output pages and the application
// icon, and writes them into resources/: the pictures as baseline JFIF JPEGs
// with three components (written with libjpeg), the icon as a 256-colour PNG.
//
//   make-pictures <resources directory>
//
// The output fields of the window cover the empty boxes drawn here, so the box
// positions follow the fields' positions on their pages, less the picture's
// offset of 8, 8.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace {

const QColor kFace(212, 208, 200);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
const QColor kGreyBox(192, 192, 192);

QFont pictureFont(bool bold = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// An etched group frame with its title cut into the top edge.
void groupframe(QPainter& p, QRect r, const QString& title) {
    p.setPen(kShadow);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(kHighlight);
    p.drawRect(r.adjusted(1, 1, 0, 0));
    p.setFont(pictureFont());
    const int width = p.fontMetrics().horizontalAdvance(title) + 6;
    p.fillRect(QRect(r.left() + 7, r.top() - 6, width, 13), kFace);
    p.setPen(Qt::black);
    p.drawText(QRect(r.left() + 10, r.top() - 7, width, 14), Qt::AlignLeft | Qt::AlignVCenter,
               title);
}

// A sunken entry box and its label to the left.
void row(QPainter& p, int labelx, const QString& text, QRect box, const QColor& fill) {
    p.setFont(pictureFont());
    p.setPen(Qt::black);
    p.drawText(QRect(labelx, box.top(), box.left() - labelx - 4, box.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text);
    p.fillRect(box, fill);
    p.setPen(kShadow);
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(kHighlight);
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
}

QImage basicrelationship() {
    QImage image(479, 199, QImage::Format_RGB888);
    image.fill(kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The band with the naming convention.
    p.fillRect(QRect(0, 0, 479, 17), QColor(232, 236, 248));
    p.setFont(pictureFont(true));
    p.setPen(QColor(0, 0, 192));
    p.drawText(QRect(0, 0, 479, 17), Qt::AlignCenter, "F = stress.  D = strain.");
    // "Positive" over a bar with arrows to both sides.
    p.setFont(pictureFont());
    p.setPen(Qt::black);
    p.drawText(QRect(20, 26, 80, 14), Qt::AlignCenter, "Positive");
    p.drawLine(24, 50, 96, 50);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(18, 50), QPoint(26, 46), QPoint(26, 54)}));
    p.drawPolygon(QPolygon({QPoint(102, 50), QPoint(94, 46), QPoint(94, 54)}));
    p.setBrush(Qt::NoBrush);

    groupframe(p, QRect(4, 82, 184, 110), "Stiffness, K0");
    row(p, 12, "Modulus, E", QRect(105, 102, 67, 22), Qt::white);
    row(p, 12, "KH/K0 Pos =", QRect(105, 130, 67, 22), kGreyBox);
    row(p, 12, "KH/K0 Neg =", QRect(105, 158, 67, 22), kGreyBox);

    groupframe(p, QRect(196, 34, 134, 70), "Tension Stresses");
    row(p, 210, "FY", QRect(246, 48, 67, 22), Qt::white);
    row(p, 210, "FU", QRect(246, 72, 67, 22), Qt::white);
    groupframe(p, QRect(336, 34, 138, 70), "Compression Stresses");
    row(p, 350, "FY", QRect(383, 48, 67, 22), Qt::white);
    row(p, 350, "FU", QRect(383, 72, 67, 22), Qt::white);

    groupframe(p, QRect(196, 122, 134, 70), "Tension Strains");
    row(p, 210, "DU", QRect(246, 136, 67, 22), Qt::white);
    row(p, 210, "DX", QRect(246, 160, 67, 22), Qt::white);
    groupframe(p, QRect(336, 122, 138, 70), "Compression Strains");
    row(p, 350, "DU", QRect(383, 136, 67, 22), Qt::white);
    row(p, 350, "DX", QRect(383, 160, 67, 22), Qt::white);
    return image;
}

QImage strengthloss() {
    QImage image(321, 134, QImage::Format_RGB888);
    image.fill(kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    groupframe(p, QRect(4, 10, 150, 118), "Tension Strains");
    row(p, 14, "DL", QRect(56, 26, 73, 22), Qt::white);
    row(p, 14, "DR", QRect(56, 56, 73, 22), Qt::white);
    row(p, 14, "FR/FU", QRect(72, 88, 57, 22), Qt::white);
    groupframe(p, QRect(164, 10, 153, 118), "Compression Strains");
    row(p, 176, "DL", QRect(220, 26, 73, 22), Qt::white);
    row(p, 176, "DR", QRect(220, 56, 73, 22), Qt::white);
    row(p, 176, "FR/FU", QRect(228, 88, 64, 22), Qt::white);
    return image;
}

// A small stress-strain curve with a yellow backbone marker, in 256 colours.
QImage icon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    QPainterPath curve;
    curve.moveTo(5, 27);
    curve.cubicTo(9, 8, 13, 6, 16, 8);
    curve.cubicTo(20, 11, 23, 19, 28, 21);
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(QPen(QColor(0, 0, 255), 1.2));
    p.drawPolyline(QPolygonF({QPointF(5, 27), QPointF(10, 12), QPointF(21, 12), QPointF(27, 19)}));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(QPointF(10, 12), 2.5, 2.5);
    p.drawEllipse(QPointF(21, 12), 2.5, 2.5);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

bool writejpeg(const QImage& image, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);  // baseline, JFIF header, YCbCr
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures <resources directory>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::string directory = argv[1];
    const bool written = writejpeg(basicrelationship(), directory + "/basic.jpg") &&
                         writejpeg(strengthloss(), directory + "/strengthloss.jpg") &&
                         icon().save(QString::fromStdString(directory + "/orlith-concrete.png"));
    if (!written) {
        std::fprintf(stderr, "make-pictures: cannot write into %s\n", directory.c_str());
        return 1;
    }
    return 0;
}
