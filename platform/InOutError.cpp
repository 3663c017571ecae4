/*
 * Turns failures into exceptions whose text follows a small table of runtime codes. A system
 * failure is first matched to one of those codes by meaning, and one without a counterpart keeps
 * its own number. Each throwing function builds its text through the message overload of the same
 * parameter type, so thrown and queried texts agree. LastSystemError reads errno at the moment of
 * the call, so it has to come before any other library call that may change it.
 */
#include "platform/InOutError.h"

#include "platform/Error.h"

#include <cerrno>
#include <optional>

namespace {

constexpr int kFileNotFound = 2;
constexpr int kInvalidFilename = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
// runtimeCodeOf yields neither this code nor kInvalidNumericInput; their texts come only from the
// int overload.
constexpr int kReadBeyondEnd = 100;
constexpr int kDiskFull = 101;
constexpr int kInvalidNumericInput = 106;

// The runtime code of the same meaning as a system failure, if there is one. A folder where
// a file is expected counts as access denied, as the old system refused to open it so.
std::optional<int> runtimeCodeOf(const std::error_code& failure) {
    // Portable conditions let one switch serve system and generic codes: ENOENT from either
    // becomes no_such_file_or_directory, then 2.
    const std::error_condition condition = failure.default_error_condition();
    // Other categories number their values differently, so a match with std::errc would be
    // accidental.
    if (condition.category() != std::generic_category())
        return std::nullopt;
    switch (std::errc(condition.value())) {
    case std::errc::no_such_file_or_directory:
        return kFileNotFound;
    case std::errc::not_a_directory:
    case std::errc::filename_too_long:
    case std::errc::too_many_symbolic_link_levels:
    case std::errc::invalid_argument:
        return kInvalidFilename;
    case std::errc::too_many_files_open:
    case std::errc::too_many_files_open_in_system:
        return kTooManyOpenFiles;
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system:
    case std::errc::is_a_directory:
    case std::errc::text_file_busy:
    case std::errc::device_or_resource_busy:
        return kAccessDenied;
    case std::errc::no_space_on_device:
    case std::errc::file_too_large:
#ifdef EDQUOT
    // std::errc has no name for an exceeded quota, hence the cast.
    case std::errc(EDQUOT):
#endif
        return kDiskFull;
    default:
        return std::nullopt;
    }
}

} // namespace

QString InOutErrorMessage(int code) {
    switch (code) {
    case kFileNotFound:
        return QStringLiteral("File not found");
    case kInvalidFilename:
        return QStringLiteral("Invalid filename");
    case kTooManyOpenFiles:
        return QStringLiteral("Too many open files");
    case kAccessDenied:
        return QStringLiteral("File access denied");
    case kReadBeyondEnd:
        return QStringLiteral("Read beyond end of file");
    case kDiskFull:
        return QStringLiteral("Disk full");
    case kInvalidNumericInput:
        return QStringLiteral("Invalid numeric input");
    default:
        return QStringLiteral("I/O error %1").arg(code);
    }
}

// Success is not special-cased: value 0 gives "I/O error 0".
QString InOutErrorMessage(const std::error_code& failure) {
    if (const std::optional<int> code = runtimeCodeOf(failure))
        return InOutErrorMessage(*code);
    // The system's own number, never read as a runtime code: EIO is 5 but no access denial.
    return QStringLiteral("I/O error %1").arg(failure.value());
}

void ThrowInOutError(int code) {
    throw Error(InOutErrorMessage(code));
}

void ThrowInOutError(const std::error_code& failure) {
    throw Error(InOutErrorMessage(failure));
}

std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}
