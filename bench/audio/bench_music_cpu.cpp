// The processor time of the reader idle with its music playing, its main window on the X11
// platform of an Xvfb server with a window manager, beside FluidSynth alone rendering the same
// piece for as long. Both play into a file at the pace of a real device (the reader on SDL's
// disk driver), and both are measured over the same window after start-up.
// Usage: bench_music_cpu [seconds]
#include "XDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kSettleMs = 4000;

// User and system time of a running process, in seconds.
double processorSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the line, counted from the state, which is field 3.
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) /
           double(sysconf(_SC_CLK_TCK));
}

double measure(QProcess& process, int seconds) {
    QThread::msleep(kSettleMs);
    const double before = processorSeconds(process.processId());
    QThread::msleep(seconds * 1000);
    const double after = processorSeconds(process.processId());
    return before < 0 || after < 0 ? -1 : after - before;
}

// A copy of the program directory (the program, its libraries and assets) without a settings
// file, so that none left there turns the music off.
QString copyProgram(const QTemporaryDir& dir) {
    const QString from = QStringLiteral(PROGRAM_DIR);
    const QStringList names = QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name == QLatin1String("kwarx.cfg"))
            continue;
        QDirIterator it(from + "/" + name, QDir::Files, QDirIterator::Subdirectories);
        if (QFileInfo(from + "/" + name).isFile())
            QFile::copy(from + "/" + name, dir.filePath(name));
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = dir.path() + source.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
    }
    QFile::setPermissions(dir.filePath("kwarx"), QFile::ReadOwner | QFile::ExeOwner);
    return dir.filePath("kwarx");
}

// Whether the recording holds sound in its last seconds.
bool heard(const QString& file) {
    QFile raw(file);
    if (!raw.open(QIODevice::ReadOnly) || raw.size() < 4 * 44100 * 2)
        return false;
    raw.seek(raw.size() - 4 * 44100 * 2);
    const QByteArray tail = raw.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(tail.constData());
    for (qsizetype i = 0; i < tail.size() / 2; ++i)
        if (std::abs(samples[i]) > 64)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QTemporaryDir dir;
    const QString reader = copyProgram(dir);

    XDisplay display;
    if (display.name().isEmpty()) {
        std::fprintf(stderr, "no Xvfb server with openbox on it\n");
        return 1;
    }
    QProcess program;
    QProcessEnvironment env = display.environment();
    env.insert("SDL_AUDIODRIVER", "disk");
    env.insert("SDL_DISKAUDIOFILE", dir.filePath("reader.raw"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.start(reader, {});
    program.waitForStarted();
    const double readerTime = measure(program, seconds);
    program.kill();
    program.waitForFinished();

    QProcess alone;
    alone.start(QStringLiteral(FLUIDSYNTH_ALONE),
                {dir.filePath("kwarx.dmd"), dir.filePath("alone.raw"),
                 QString::number(seconds + kSettleMs / 1000 + 2)});
    alone.waitForStarted();
    const double aloneTime = measure(alone, seconds);
    alone.waitForFinished(-1);

    if (readerTime < 0 || aloneTime <= 0 || !heard(dir.filePath("reader.raw"))) {
        std::fprintf(stderr, "a run failed, or the reader played no music\n");
        return 1;
    }
    std::printf("reader with its music, idle on X11: %.2f s of processor time in %d s\n"
                "FluidSynth alone:                   %.2f s\n"
                "ratio:                              %.2f (goal: at most 1.3)\n",
                readerTime, seconds, aloneTime, readerTime / aloneTime);
    return 0;
}
