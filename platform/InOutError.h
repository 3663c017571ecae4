#pragma once

#include <QString>
#include <system_error>

// The old runtime's input/output error: a numbered code and its fixed message. Files the
// program reads and writes itself report their failures this way.

// The message of a runtime code: 2 "File not found", 3 "Invalid filename", 4 "Too many open
// files", 5 "File access denied", 100 "Read beyond end of file", 101 "Disk full",
// 106 "Invalid numeric input", any other code "I/O error <code>".
QString InOutErrorMessage(int code);

// The message for a failure the system reported: the runtime code of the same meaning where
// there is one, else "I/O error" with the system's own number.
QString InOutErrorMessage(const std::error_code& failure);

// Raise the program's Error with the message for a runtime code or a system failure.
[[noreturn]] void ThrowInOutError(int code);
[[noreturn]] void ThrowInOutError(const std::error_code& failure);

// The failure that the C library last reported through errno.
std::error_code LastSystemError();
