// SPDX-License-Identifier: MIT
#include "ui/jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <limits>

#include <jpeglib.h>

namespace orlith {

namespace {

// libjpeg reports fatal errors by calling error_exit, which by default ends
// the process; this one jumps back to the decoder instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf recover;
};

void onerror(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->recover, 1);
}

void onmessage(j_common_ptr) {}  // warnings are not shown

}  // namespace

bool decodejpegrows(const QByteArray& data, int last,
                    const std::function<uchar*(QSize size, int y)>& row,
                    const std::function<void(int y)>& decoded) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onerror;
    errors.base.output_message = onmessage;
    // Nothing with a destructor lives in this frame across the jump; the
    // callbacks return before libjpeg runs again.
    if (setjmp(errors.recover) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Straight into the layout of Format_RGB32 (the word 0xffRRGGBB), which
    // is what the screen takes, so that nothing converts it.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRX;
#else
    info.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&info);
    const QSize size(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    const int end = last < size.height() ? std::max(last + 1, 0) : size.height();
    while (static_cast<int>(info.output_scanline) < end) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW memory = row(size, y);
        if (memory == nullptr) {  // nowhere to put it
            jpeg_destroy_decompress(&info);
            return false;
        }
        jpeg_read_scanlines(&info, &memory, 1);
        decoded(y);
    }
    // Stopping early is no fault: libjpeg is told to drop the rest.
    if (end == size.height())
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

QImage decodejpeg(const QByteArray& data) {
    QImage image;
    const bool read = decodejpegrows(
        data, std::numeric_limits<int>::max(),
        [&image](QSize size, int y) {
            if (image.isNull()) image = QImage(size, QImage::Format_RGB32);
            return image.scanLine(y);
        },
        [](int) {});
    return read ? image : QImage();
}

}  // namespace orlith
