// Writes the bytes it is given to the path it is given as the save button writes a page's
// text, and tells on its standard output the text its error box would show.
#include "platform/Error.h"
#include "platform/WholeFile.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        ReplaceWholeFile(path, argv[2],
                         {QStringLiteral("Cannot create file ") + path,
                          QStringLiteral("Failed to Save Stream")});
    } catch (const Error& e) {
        std::printf("%s\n", e.message().toUtf8().constData());
        return 1;
    }
    return 0;
}
