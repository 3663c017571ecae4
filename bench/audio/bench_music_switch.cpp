// How soon the music answers while a piece plays that asks much of the synthesizer: the time
// to open (read) the piece, the longest that asking where the play stands takes while it
// plays (the user-interface thread's one question to the audio thread), the time to close it
// (music off), and the processor time of the play. On the real device, SDL's dummy driver
// at the pace of a sound card. With no file named, it writes the densest music a file of
// the ceiling's size holds: 1,966,080 pairs of note-on and note-off at one instant (15 MB).
// Usage: bench_music_switch [midi file...]
#include "platform/AudioOutput.h"
#include "platform/Error.h"
#include "platform/FluidSynthSequencer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <ctime>

namespace {

QByteArray denseMusic() {
    QByteArray track;
    for (int i = 0; i < 1966080; ++i) {
        const char key = char(36 + i % 64), channel = char(i % 16);
        track += QByteArray(1, 0) + char(0x90 | channel) + key + char(100);
        track += QByteArray(1, 0) + char(0x80 | channel) + key + char(0);
    }
    track += QByteArray("\x00\xff\x2f\x00", 4);
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18);
    for (int shift = 24; shift >= 0; shift -= 8)
        file += char((track.size() >> shift) & 0xff);
    return file + track;
}

double processSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void measure(FluidSynthSequencer& sequencer, const QString& file) {
    QElapsedTimer clock;
    clock.start();
    try {
        sequencer.Open(file);
    } catch (const Error& e) {
        std::printf("%s: %s\n", qPrintable(file), qPrintable(e.message()));
        return;
    }
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    sequencer.Play([](MidiSequencer::Report) {});
    const double cpuBefore = processSeconds();
    QElapsedTimer playing;
    playing.start();
    double longestAskMs = 0;
    while (playing.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        clock.restart();
        sequencer.Position();
        longestAskMs = std::max(longestAskMs, double(clock.nsecsElapsed()) / 1e6);
        QThread::msleep(5);
    }
    const double cpu = processSeconds() - cpuBefore;
    clock.restart();
    sequencer.Close();
    const double closeMs = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%s: open %.0f ms, longest question while playing %.2f ms, close %.2f ms, "
                "processor %.0f%% of 3 s\n",
                qPrintable(file), openMs, longestAskMs, closeMs, 100 * cpu / 3);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qputenv("SDL_AUDIODRIVER", "dummy");
    QStringList files = app.arguments().mid(1);
    QTemporaryDir dir;
    if (files.isEmpty()) {
        QFile dense(dir.filePath(QStringLiteral("dense.mid")));
        if (!dense.open(QIODevice::WriteOnly) || dense.write(denseMusic()) < 0)
            return 1;
        files << dense.fileName();
    }
    AudioOutput output;
    FluidSynthSequencer sequencer(output);
    sequencer.Prepare(QThread::currentThread());
    for (const QString& file : files)
        measure(sequencer, file);
    return 0;
}
