#include "platform/AssetPath.h"

#include "platform/ProgramFile.h"

namespace {

#ifdef _WIN32
constexpr QChar kSeparator = u'\\';
bool isDirectorySeparator(QChar c) {
    return c == u'\\' || c == u'/' || c == u':';
}
#else
constexpr QChar kSeparator = u'/';
bool isDirectorySeparator(QChar c) {
    return c == u'/';
}
#endif

} // namespace

QString ProgramDirectoryOf(const QString& programFile) {
    for (qsizetype i = programFile.size() - 1; i >= 0; --i) {
        if (isDirectorySeparator(programFile[i]))
            return programFile.left(i + 1);
    }
    return {};
}

QString AssetPathFrom(const QString& programFile, const QString& name) {
    QString relative = name;
    relative.replace(u'\\', kSeparator);
    return ProgramDirectoryOf(programFile) + relative;
}

QString AssetPath(const QString& name) {
    return AssetPathFrom(ProgramFileName(), name);
}
