// Writes the settings file at the path it is given again and again, the two contents in
// turn, until it is killed.
#include "platform/WholeFile.h"

#include <QString>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (unsigned round = 0;; ++round)
        ReplaceWholeFile(path, round % 2 ? "FALSE\r\nFALSE\r\n" : "TRUE\r\nTRUE\r\n");
}
