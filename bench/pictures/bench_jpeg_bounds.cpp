// The time and the peak memory of decoding each JPEG file named on the command line, each in
// a process of its own, and how the decoder answered. Made for files that promise far more
// than they hold, e.g. a small progressive arithmetic-coded file (cjpeg -arithmetic
// -progressive) whose frame header is patched to 8192 x 8192. With --together first, the files
// are decoded side by side in one process, as the main window decodes its four pictures, and
// the time and peak memory are those of them all.
#include "platform/Error.h"
#include "platform/JpegDecoder.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <future>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Answer {
    QString text;
    QImage picture;
};

Answer answerOf(const QString& file) {
    try {
        QImage image = DecodeJpegFile(file);
        return {QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()), image};
    } catch (const Error& e) {
        return {e.message(), {}};
    }
}

// Every file on a thread of its own, the pictures kept until all are done.
QString answersTogether(const QStringList& files) {
    std::vector<std::future<Answer>> answers;
    for (const QString& file : files)
        answers.push_back(std::async(std::launch::async, answerOf, file));
    QStringList all;
    std::vector<QImage> pictures;
    for (auto& answer : answers) {
        Answer got = answer.get();
        all << got.text;
        pictures.push_back(std::move(got.picture));
    }
    return all.join(QStringLiteral("; "));
}

} // namespace

int main(int argc, char** argv) {
    const bool together = argc > 1 && std::strcmp(argv[1], "--together") == 0;
    QStringList named;
    for (int i = together ? 2 : 1; i < argc; ++i)
        named << QString::fromLocal8Bit(argv[i]);
    const QStringList rounds = together ? QStringList{named.join('\n')} : named;
    for (const QString& round : rounds) {
        int pipes[2];
        if (pipe(pipes) != 0)
            return 1;
        QElapsedTimer clock;
        clock.start();
        const pid_t child = fork();
        if (child == 0) {
            close(pipes[0]);
            const QString answer = answersTogether(round.split('\n'));
            const QByteArray text = answer.toUtf8();
            [[maybe_unused]] auto written = write(pipes[1], text.constData(), size_t(text.size()));
            _exit(0);
        }
        close(pipes[1]);
        char answer[2048] = {};
        [[maybe_unused]] auto got = read(pipes[0], answer, sizeof answer - 1);
        close(pipes[0]);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        std::printf("%s: %.2f s, peak %ld MB: %s\n",
                    qPrintable(QString(round).replace(QLatin1Char('\n'), QStringLiteral(" + "))),
                    double(clock.nsecsElapsed()) / 1e9, usage.ru_maxrss / 1024, answer);
    }
    return 0;
}
