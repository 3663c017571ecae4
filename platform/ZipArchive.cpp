#include "platform/ZipArchive.h"

#include "platform/Error.h"

#include <QFile>
#include <zip.h>

namespace {

// The entries' time, the month, as the archive stores it: a DOS date and time with no
// zone. Given as a time_t the library would turn it into the local time of the run, and the
// bytes would differ from one time zone to the next.
constexpr zip_uint16_t kEntryDosDate = (1998 - 1980) << 9 | 12 << 5 | 1; // 1998-12-01
constexpr zip_uint16_t kEntryDosTime = 0;                                // 00:00:00

[[noreturn]] void fail(const QString& path, const char* message) {
    throw Error(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(message)));
}

} // namespace

ZipArchive::ZipArchive(const QString& path) : path_(path) {
    int code = 0;
    archive_.reset(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive_) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString message = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw Error(QStringLiteral("%1: %2").arg(path, message));
    }
}

ZipArchive::~ZipArchive() = default;

void ZipArchive::Add(const QString& name, const QByteArray& bytes, Compression compression) {
    const QByteArray& held = held_.emplace_back(bytes);
    UniqueZipSource source(zip_source_buffer(archive_.get(), held.constData(), held.size(), 0));
    if (!source)
        fail(path_, zip_strerror(archive_.get()));
    const zip_int64_t index =
        zip_file_add(archive_.get(), name.toUtf8().constData(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        fail(path_, zip_strerror(archive_.get()));
    source.release(); // the archive's now
    const zip_uint64_t at = zip_uint64_t(index);
    const zip_int32_t method = compression == Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive_.get(), at, method, 9) != 0 ||
        zip_file_set_dostime(archive_.get(), at, kEntryDosTime, kEntryDosDate, 0) != 0)
        fail(path_, zip_strerror(archive_.get()));
}

void ZipArchive::Commit() {
    // The library writes a temporary file beside the target and renames it at the end.
    if (zip_close(archive_.get()) != 0)
        fail(path_, zip_strerror(archive_.get()));
    archive_.release();
}
