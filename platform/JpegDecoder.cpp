#include "platform/JpegDecoder.h"

#include "platform/AssetFileOpen.h"
#include "platform/Error.h"

#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// A second net behind the pixel budget: the library refuses to allocate more than this.
constexpr long kJpegMemoryLimit = 200L * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

ErrorManager& managerOf(j_common_ptr cinfo) {
    return *reinterpret_cast<ErrorManager*>(cinfo->err);
}

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    (*cinfo->err->format_message)(cinfo, managerOf(cinfo).message);
    std::longjmp(managerOf(cinfo).jump, 1);
}

// Warnings (level -1) end decoding like errors; trace messages are ignored.
void emitMessage(j_common_ptr cinfo, int level) {
    if (level < 0)
        errorExit(cinfo);
}

void outputMessage(j_common_ptr cinfo) {
    (*cinfo->err->format_message)(cinfo, managerOf(cinfo).message);
}

// Ends the decoding with a message of our own. It is formatted into the error manager in
// plain C: the jump skips every destructor, so no object that owns memory may be on the way.
[[noreturn]] __attribute__((format(printf, 2, 3))) void refuse(j_common_ptr cinfo,
                                                               const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(managerOf(cinfo).message, JMSG_LENGTH_MAX, format, arguments);
    va_end(arguments);
    std::longjmp(managerOf(cinfo).jump, 1);
}

// Every scan of a progressive file is a pass over the whole picture: a file of small scans
// could make thousands of them.
void watchScans(j_common_ptr cinfo) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > kJpegScanLimit)
        refuse(cinfo, "Picture has more than %d scans", kJpegScanLimit);
}

// The library's steps, any of which may leave through the error exit. Nothing here owns
// anything: a jump out of it leaves nothing behind but what the caller frees.
void decodeSteps(FILE* file, jpeg_decompress_struct& cinfo, QImage& image, QRgb (&palette)[256],
                 int& colours) {
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);

    if (qint64(cinfo.image_width) * qint64(cinfo.image_height) > kJpegPixelBudget)
        refuse(reinterpret_cast<j_common_ptr>(&cinfo), "Picture too large: %u x %u pixels",
               unsigned(cinfo.image_width), unsigned(cinfo.image_height));

    cinfo.out_color_space = JCS_RGB;
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 256;
    cinfo.two_pass_quantize = TRUE;
    cinfo.dither_mode = JDITHER_FS;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);

    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_Indexed8);
    if (image.isNull())
        refuse(reinterpret_cast<j_common_ptr>(&cinfo), "Out of memory");
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    colours = cinfo.actual_number_of_colors;
    for (int i = 0; i < colours; ++i)
        palette[i] = qRgb(cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]);
    jpeg_finish_decompress(&cinfo);
}

// The decompressor lives and is destroyed here, in plain C terms: the error exit jumps back
// to the setjmp below, past no object with a destructor.
bool decode(FILE* file, ErrorManager& errors, QImage& image, QRgb (&palette)[256], int& colours,
            QString& failure) {
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorExit;
    errors.pub.emit_message = emitMessage;
    errors.pub.output_message = outputMessage;
    errors.progress.progress_monitor = watchScans;

    bool decoded = false;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        cinfo.mem->max_memory_to_use = kJpegMemoryLimit;
        cinfo.progress = &errors.progress;
        decodeSteps(file, cinfo, image, palette, colours);
        decoded = true;
    }
    jpeg_destroy_decompress(&cinfo);
    if (!decoded)
        failure = QString::fromLocal8Bit(errors.message);
    return decoded;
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
