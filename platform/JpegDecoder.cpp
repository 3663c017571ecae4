#include "platform/JpegDecoder.h"

#include "platform/AssetFileOpen.h"
#include "platform/Error.h"
#include "platform/JpegCost.h"

#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// The rows and tables the decoder holds beside its large buffers.
constexpr qint64 kJpegWorkingMemory = 4 * 1024 * 1024;

// The error manager, and what the decoding steps need to know beyond libjpeg's own state.
struct ErrorManager {
    jpeg_error_mgr pub;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    FILE* file;                    // the file being decoded
    const std::stop_token* cancel; // asks the decoding to end
    JpegDecodeTurn* turn;          // the memory shared with other decodings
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

qint64 pixelsOf(const jpeg_decompress_struct& cinfo) {
    return qint64(cinfo.image_width) * qint64(cinfo.image_height);
}

// Called all through the decoding: ends it when asked to, and when the file turns out to hold
// more scans than counted.
void watchProgress(j_common_ptr cinfo) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (managerOf(cinfo).cancel->stop_requested())
        refuse(cinfo, "Decoding cancelled");
    if (pixelsOf(*decompress) * decompress->input_scan_number > kJpegWorkBudget)
        refuse(cinfo, "Picture too large: %u x %u pixels in %d scans",
               unsigned(decompress->image_width), unsigned(decompress->image_height),
               decompress->input_scan_number);
}

// What the decoding will hold, once the parameters are set: the coefficients of every block
// when the picture comes in more than one scan, the picture in full colour for the second pass
// of the colour choice, and the decoded picture.
qint64 memoryOf(const jpeg_decompress_struct& cinfo, int scans) {
    qint64 coefficients = 0;
    if (cinfo.progressive_mode || scans > 1)
        for (int i = 0; i < cinfo.num_components; ++i) {
            const jpeg_component_info& c = cinfo.comp_info[i];
            coefficients += qint64(c.width_in_blocks) * (c.height_in_blocks + c.v_samp_factor) *
                            qint64(DCTSIZE2 * sizeof(JCOEF));
        }
    const qint64 rows = cinfo.output_height;
    const qint64 fullColour = qint64(cinfo.output_width) * cinfo.out_color_components * rows;
    const qint64 picture = ((qint64(cinfo.output_width) + 3) & ~qint64(3)) * rows;
    return coefficients + fullColour + picture + kJpegWorkingMemory;
}

// Refuses a picture over the budgets, then waits for its turn among the decodings at once.
void admit(jpeg_decompress_struct& cinfo) {
    const auto common = reinterpret_cast<j_common_ptr>(&cinfo);
    ErrorManager& errors = managerOf(common);
    const unsigned width = cinfo.image_width, height = cinfo.image_height;
    // Counted once the header has shown a JPEG file: what is no picture is not read through.
    const int scans = CountJpegScans(errors.file);
    const qint64 memory = memoryOf(cinfo, scans);
    if (memory > kJpegMemoryBudget)
        refuse(common, "Picture too large: %u x %u pixels", width, height);
    if (pixelsOf(cinfo) * std::max(scans, 1) > kJpegWorkBudget)
        refuse(common, "Picture too large: %u x %u pixels in %d scans", width, height, scans);
    // No jump can leave the wait: it is plain C++ that returns.
    if (!errors.turn->Take(memory, *errors.cancel))
        refuse(common, "Decoding cancelled");
}

// The library's steps, any of which may leave through the error exit. Nothing here owns
// anything: a jump out of it leaves nothing behind but what the caller frees.
void decodeSteps(FILE* file, jpeg_decompress_struct& cinfo, QImage& image, QRgb (&palette)[256],
                 int& colours) {
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);

    cinfo.out_color_space = JCS_RGB;
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 256;
    cinfo.two_pass_quantize = TRUE;
    cinfo.dither_mode = JDITHER_FS;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_calc_output_dimensions(&cinfo);
    admit(cinfo);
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
    errors.progress.progress_monitor = watchProgress;

    bool decoded = false;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        // A second net behind the budget: the library refuses to allocate more than this.
        cinfo.mem->max_memory_to_use = kJpegMemoryBudget;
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
    return DecodeJpegFileUnlessCancelled(path, {});
}

QImage DecodeJpegFileUnlessCancelled(const QString& path, const std::stop_token& cancel) {
    const UniqueStdioFile file = OpenedAsset::Open(path).ReleaseAsStdio();
    if (!file)
        throw Error(QStringLiteral("Cannot open file ") + path);

    JpegDecodeTurn turn;
    auto errors = std::make_unique<ErrorManager>();
    errors->file = file.get();
    errors->cancel = &cancel;
    errors->turn = &turn;
    QImage image;
    QRgb palette[256];
    int colours = 0;
    QString failure;
    if (!decode(file.get(), *errors, image, palette, colours, failure))
        throw Error(failure);
    image.setColorTable(QList<QRgb>(palette, palette + colours));
    return image;
}
