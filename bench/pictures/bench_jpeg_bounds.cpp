// The time and the peak memory of decoding each JPEG file named on the command line, each in
// a process of its own, and how the decoder answered. Made for files that promise far more
// than they hold, e.g. a small progressive arithmetic-coded file (cjpeg -arithmetic
// -progressive) whose frame header is patched to 8192 x 8192.
#include "platform/Error.h"
#include "platform/JpegDecoder.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        int pipes[2];
        if (pipe(pipes) != 0)
            return 1;
        QElapsedTimer clock;
        clock.start();
        const pid_t child = fork();
        if (child == 0) {
            close(pipes[0]);
            QString answer;
            try {
                const QImage image = DecodeJpegFile(QString::fromLocal8Bit(argv[i]));
                answer = QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
            } catch (const Error& e) {
                answer = e.message();
            }
            const QByteArray text = answer.toUtf8();
            [[maybe_unused]] auto written = write(pipes[1], text.constData(), size_t(text.size()));
            _exit(0);
        }
        close(pipes[1]);
        char answer[512] = {};
        [[maybe_unused]] auto got = read(pipes[0], answer, sizeof answer - 1);
        close(pipes[0]);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        std::printf("%s: %.2f s, peak %ld MB: %s\n", argv[i], double(clock.nsecsElapsed()) / 1e9,
                    usage.ru_maxrss / 1024, answer);
    }
    return 0;
}
