#include "platform/ProgramFile.h"

#ifdef _WIN32
#include <vector>
#include <windows.h>
#else
#include <QFile>
#endif

namespace {

QString& overridden() {
    static QString name;
    return name;
}

} // namespace

void OverrideProgramFileName(const QString& fileName) {
    overridden() = fileName;
}

QString ProgramFileName() {
    if (!overridden().isEmpty())
        return overridden();
#ifdef _WIN32
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (n < buffer.size())
            return QString::fromWCharArray(buffer.data(), int(n));
        buffer.resize(buffer.size() * 2);
    }
#else
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
#endif
}
