#include "jpeg_probe.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

bool readJpegHeader(const QByteArray& file, JpegHeader* header, QString* error) {
    auto byte = [&](qsizetype at) { return int(uint8_t(file[at])); };
    if (file.size() < 20 || byte(0) != 0xff || byte(1) != 0xd8) {
        *error = "no start-of-image marker";
        return false;
    }
    header->jfif = byte(2) == 0xff && byte(3) == 0xe0 && file.mid(6, 5) == QByteArray("JFIF\0", 5);
    qsizetype at = 2;
    while (at + 4 <= file.size()) {
        if (byte(at) != 0xff) {
            *error = QString("no marker at %1").arg(at);
            return false;
        }
        const int marker = byte(at + 1);
        const int length = byte(at + 2) << 8 | byte(at + 3);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
            marker != 0xcc) {
            if (at + 4 + 6 > file.size()) {
                *error = "a truncated frame header";
                return false;
            }
            header->frameMarker = marker;
            header->height = byte(at + 5) << 8 | byte(at + 6);
            header->width = byte(at + 7) << 8 | byte(at + 8);
            header->components = byte(at + 9);
            return true;
        }
        at += 2 + length;
    }
    *error = "no frame header";
    return false;
}

namespace {

struct StrictErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void stop(j_common_ptr info) {
    auto* errors = reinterpret_cast<StrictErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void warningIsFatal(j_common_ptr info, int level) {
    if (level < 0) // a warning; trace messages (level >= 0) are ignored
        stop(info);
}

} // namespace

bool decodeLikeTheReader(const QByteArray& file, int* width, int* height, QString* error) {
    jpeg_decompress_struct info{};
    StrictErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stop;
    errors.manager.emit_message = warningIsFatal;
    std::vector<JSAMPLE> row;
    if (setjmp(errors.jump)) {
        *error = QString::fromLatin1(errors.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    info.quantize_colors = TRUE;
    info.desired_number_of_colors = 256;
    info.two_pass_quantize = TRUE;
    info.dither_mode = JDITHER_FS;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    row.resize(info.output_width * size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
    }
    *width = int(info.output_width);
    *height = int(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
