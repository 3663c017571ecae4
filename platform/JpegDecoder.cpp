#include "platform/JpegDecoder.h"

#include "platform/AssetFileOpen.h"
#include "platform/Error.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// A second net behind the pixel budget: the library refuses to allocate more than this.
constexpr long kJpegMemoryLimit = 768L * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (level -1) end decoding like errors; trace messages are ignored.
void emitMessage(j_common_ptr cinfo, int level) {
    if (level < 0)
        errorExit(cinfo);
}

void outputMessage(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
}

// Everything that may be interrupted by the library's error exit lives here, in plain C
// terms: no object with a destructor is created between setjmp and the last library call.
bool decode(FILE* file, ErrorManager& errors, QImage& image, QRgb (&palette)[256], int& colours,
            QString& failure) {
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorExit;
    errors.pub.emit_message = emitMessage;
    errors.pub.output_message = outputMessage;
    JSAMPROW row = nullptr;

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        failure = QString::fromLocal8Bit(errors.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kJpegMemoryLimit;
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);

    if (qint64(cinfo.image_width) * qint64(cinfo.image_height) > kJpegPixelBudget) {
        failure = QStringLiteral("Picture too large: %1 x %2 pixels")
                      .arg(cinfo.image_width)
                      .arg(cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    cinfo.out_color_space = JCS_RGB;
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 256;
    cinfo.two_pass_quantize = TRUE;
    cinfo.dither_mode = JDITHER_FS;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);

    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_Indexed8);
    if (image.isNull()) {
        failure = QStringLiteral("Out of memory");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    colours = cinfo.actual_number_of_colors;
    for (int i = 0; i < colours; ++i)
        palette[i] = qRgb(cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]);

    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage DecodeJpegFile(const QString& path) {
    const UniqueStdioFile file = OpenedAsset::Open(path).ReleaseAsStdio();
    if (!file)
        throw Error(QStringLiteral("Cannot open file ") + path);

    auto errors = std::make_unique<ErrorManager>();
    QImage image;
    QRgb palette[256];
    int colours = 0;
    QString failure;
    if (!decode(file.get(), *errors, image, palette, colours, failure))
        throw Error(failure);
    image.setColorTable(QList<QRgb>(palette, palette + colours));
    return image;
}
