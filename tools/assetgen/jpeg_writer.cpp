/*
 * Compresses a picture to JPEG in memory with libjpeg. The settings are made between
 * jpeg_set_defaults() and jpeg_start_compress(), since the first would overwrite them and the
 * second puts them to use.
 */
#include "jpeg_writer.h"

#include <cstdlib>
#include <jpeglib.h>

namespace {

// libjpeg requires that its error handler does not return; qFatal() ends the program with the
// library's message.
[[noreturn]] void failed(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    qFatal("assetgen: JPEG compression failed: %s", message);
}

} // namespace

QByteArray jpegFile(const QImage& image, const JpegOptions& options) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = failed;
    jpeg_create_compress(&info);

    // A null buffer makes libjpeg allocate one and enlarge it as needed. jpeg_destroy_compress()
    // does not release it, hence the free() below.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);

    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (options.greyscale)
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    jpeg_set_quality(&info, options.quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = 72;
    info.Y_density = 72;
    if (options.fullChroma && !options.greyscale) {
        // The first component is luma; lowering its factors from the default 2 to 1 keeps colour
        // at full resolution.
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    if (options.progressive)
        jpeg_simple_progression(&info);

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(length));
    std::free(buffer);
    return data;
}
