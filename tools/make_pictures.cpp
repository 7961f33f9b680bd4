// SPDX-License-Identifier: MIT
// Draws the two reference pictures of the output pages, at 96 dpi and at twice
// that, and renders the application icon at every size, into resources/: the
// pictures as baseline JFIF JPEGs with three components (written with
// libjpeg), the icons as PNGs from icons/org.orlith.Concrete.svg, and the same
// PNGs in one Windows icon file.
//
//   make-pictures <resources directory> [output directory]
//
// The output fields of the window cover the empty boxes drawn here: the boxes
// and their labels come from the output table, so they lie under the fields.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>

#include "model/backbone/outputtable.h"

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

// A frame of a picture with its title, where its row labels start, and the
// rows that belong to the picture alone (the output rows come from the output
// table, found by their page and group).
struct Frame {
    QRect rect;
    const char* title;
    int labelx;
    std::vector<std::pair<const char*, QRect>> greyrows;
};

// The box under an output field: the field's place less the picture's
// offset on the page.
QRect boxunder(const orlith::FieldBox& f) {
    return QRect(f.left - 8, f.top - 8, f.width, f.height);
}

QImage drawpicture(QSize size, double ratio, orlith::OutputPage page,
                   const std::vector<Frame>& frames, const std::function<void(QPainter&)>& extra) {
    QImage image(size * ratio, QImage::Format_RGB888);
    image.setDevicePixelRatio(ratio);
    image.fill(kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (extra) extra(p);
    for (const Frame& frame : frames) {
        groupframe(p, frame.rect, frame.title);
        std::vector<std::pair<QString, QRect>> rows;
        for (const orlith::OutputParameter& output : orlith::outputtable) {
            const QRect box = boxunder(output.box);
            if (output.page == page && output.group == frame.title && frame.rect.contains(box))
                rows.emplace_back(
                    QString::fromUtf8(output.label.data(), static_cast<int>(output.label.size())),
                    box);
        }
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.second.top() < b.second.top(); });
        for (const auto& [label, box] : rows) row(p, frame.labelx, label, box, Qt::white);
        for (const auto& [label, box] : frame.greyrows) row(p, frame.labelx, label, box, kGreyBox);
    }
    return image;
}

QImage basicrelationship(double ratio) {
    const std::vector<Frame> frames = {
        {QRect(4, 82, 184, 110),
         "Stiffness, K0",
         12,
         {{"KH/K0 Pos =", QRect(105, 130, 67, 22)}, {"KH/K0 Neg =", QRect(105, 158, 67, 22)}}},
        {QRect(196, 34, 134, 70), "Tension Stresses", 210, {}},
        {QRect(336, 34, 138, 70), "Compression Stresses", 350, {}},
        {QRect(196, 122, 134, 70), "Tension Strains", 210, {}},
        {QRect(336, 122, 138, 70), "Compression Strains", 350, {}}};
    return drawpicture(
        QSize(479, 199), ratio, orlith::OutputPage::BasicRelationship, frames, [](QPainter& p) {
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
        });
}

QImage strengthloss(double ratio) {
    const std::vector<Frame> frames = {{QRect(4, 10, 150, 118), "Tension Strains", 14, {}},
                                       {QRect(164, 10, 153, 118), "Compression Strains", 176, {}}};
    return drawpicture(QSize(321, 134), ratio, orlith::OutputPage::StrengthLoss, frames, {});
}

// The application icon at each size the desktop asks for, rendered from its
// drawing so that every size shows the same picture.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The bytes of a whole file, written; false when they cannot be.
bool writebytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

void appendle(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A Windows icon file holding the PNGs as they are (as Windows Vista and later
// read them): the directory of sizes, then each image.
QByteArray icofile(const std::vector<std::pair<int, QByteArray>>& pngs) {
    QByteArray out;
    appendle(out, 0, 2);  // reserved
    appendle(out, 1, 2);  // an icon
    appendle(out, static_cast<std::uint32_t>(pngs.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pngs.size());
    for (const auto& [size, png] : pngs) {
        appendle(out, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1);  // 0 means 256
        appendle(out, size >= 256 ? 0 : static_cast<std::uint32_t>(size), 1);
        appendle(out, 0, 1);   // no palette
        appendle(out, 0, 1);   // reserved
        appendle(out, 1, 2);   // planes
        appendle(out, 32, 2);  // bits per pixel
        appendle(out, static_cast<std::uint32_t>(png.size()), 4);
        appendle(out, offset, 4);
        offset += static_cast<std::uint32_t>(png.size());
    }
    for (const auto& entry : pngs) out.append(entry.second);
    return out;
}

bool writeicons(const std::string& source, const std::string& directory) {
    QSvgRenderer drawing(QString::fromStdString(source + "/icons/org.orlith.Concrete.svg"));
    if (!drawing.isValid()) return false;
    std::vector<std::pair<int, QByteArray>> pngs;
    for (const int size : kIconSizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        drawing.render(&p);
        p.end();
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
        const std::string path =
            directory + "/icons/org.orlith.Concrete-" + std::to_string(size) + ".png";
        if (!writebytes(path, png)) return false;
        pngs.emplace_back(size, png);
    }
    // The same pictures for the Windows program's resources.
    return writebytes(directory + "/icons/org.orlith.Concrete.ico", icofile(pngs));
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
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make-pictures <resources directory> [output directory]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::string source = argv[1];
    const std::string directory = argc == 3 ? argv[2] : argv[1];
    if (argc == 3) QDir().mkpath(QString::fromStdString(directory + "/icons"));
    const bool written = writejpeg(basicrelationship(1), directory + "/basic.jpg") &&
                         writejpeg(strengthloss(1), directory + "/strengthloss.jpg") &&
                         writejpeg(basicrelationship(2), directory + "/basic@2x.jpg") &&
                         writejpeg(strengthloss(2), directory + "/strengthloss@2x.jpg") &&
                         writeicons(source, directory);
    if (!written) {
        std::fprintf(stderr, "make-pictures: cannot write into %s\n", directory.c_str());
        return 1;
    }
    return 0;
}
