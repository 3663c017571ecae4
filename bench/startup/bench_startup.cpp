// Start-up as a user sees it: the reader and the simplest Qt window program are started in
// turn, as whole processes, on the X11 platform of an Xvfb server with a window manager. For
// each it takes the time from the start of the process to the moment a window's first paint
// has been handed to the window system: the minimal program's window, the reader's splash and
// its main window. As on a desktop, a sound server (PulseAudio) and a session bus run, the
// benchmark's own.
// Reports the medians, their ratios to the minimal window, and the reader's resident memory once
// its audio is up. Given several reader programs (two builds to compare), it starts them in
// turn within each round and reports each. Usage: bench_startup [rounds] [reader program...]
#include "PulseServer.h"
#include "SessionBus.h"
#include "XDisplay.h"
#include "platform/FluidSynthSequencer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr double kSplashGoal = 1.3;
constexpr double kMainWindowGoal = 2.0;
constexpr double kMemoryGoalMiB = 60;
// How long the reader runs on after its main window has painted before its memory is read:
// long enough for the sound font to be loaded and the music to play.
constexpr int kLingerMs = 2500;

long long monotonicNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Run {
    std::vector<std::pair<QString, double>> painted; // window name, ms since the start
    long residentKiB = -1;
    long peakKiB = -1;

    std::optional<double> at(const QString& window) const {
        for (const auto& [name, ms] : painted)
            if (name == window)
                return ms;
        return std::nullopt;
    }
};

std::optional<Run> run(const QString& program, const QString& lastWindow, int lingerMs,
                       const XDisplay& display, const PulseServer& sound, const SessionBus& bus,
                       const QTemporaryDir& scratch) {
    const QString report = scratch.filePath(QStringLiteral("report"));
    QFile::remove(report);
    QProcessEnvironment env = display.environment();
    env.insert(QStringLiteral("PULSE_SERVER"), sound.address());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PAINT_PROBE));
    env.insert(QStringLiteral("PAINT_PROBE_REPORT"), report);
    env.insert(QStringLiteral("PAINT_PROBE_LAST"), lastWindow);
    env.insert(QStringLiteral("PAINT_PROBE_LINGER_MS"), QString::number(lingerMs));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QFileInfo(program).path());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const long long start = monotonicNanoseconds();
    process.start(program, {});
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Run result;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3 && fields[0] == "painted")
            result.painted.emplace_back(QString::fromLocal8Bit(fields[1]),
                                        double(fields[2].toLongLong() - start) / 1e6);
        else if (fields.size() == 3 && fields[0] == "memory") {
            result.residentKiB = fields[1].toLong();
            result.peakKiB = fields[2].toLong();
        }
    }
    return result;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    XDisplay display;
    if (display.name().isEmpty()) {
        std::fprintf(stderr, "no Xvfb server with openbox on it\n");
        return 1;
    }
    PulseServer sound;
    if (!sound.running()) {
        std::fprintf(stderr, "no PulseAudio server could be started\n");
        return 1;
    }
    SessionBus bus;
    if (!bus.running()) {
        std::fprintf(stderr, "no D-Bus session bus could be started\n");
        return 1;
    }
    QTemporaryDir scratch;
    const QString minimal = QStringLiteral(MINIMAL_WINDOW);
    QStringList readers;
    for (int i = 2; i < argc; ++i)
        readers << QString::fromLocal8Bit(argv[i]);
    if (readers.isEmpty())
        readers << QStringLiteral(READER);

    struct Figures {
        std::vector<double> splash, mainWindow;
        long resident = 0, peak = 0;
    };
    std::vector<double> window;
    std::vector<Figures> figures(size_t(readers.size()));
    // One round of each first, not counted: it brings the libraries and files into the cache.
    for (int round = -1; round < rounds; ++round) {
        const std::optional<Run> a = run(minimal, {}, 0, display, sound, bus, scratch);
        if (!a || a->painted.empty()) {
            std::fprintf(stderr, "round %d: the minimal window did not paint\n", round);
            return 1;
        }
        if (round >= 0)
            window.push_back(a->painted.front().second);
        for (qsizetype r = 0; r < readers.size(); ++r) {
            const std::optional<Run> b =
                run(readers[r], QStringLiteral("FORM1"), kLingerMs, display, sound, bus, scratch);
            if (!b || !b->at("START") || !b->at("FORM1")) {
                std::fprintf(stderr,
                             "round %d: the reader did not paint its splash and main window\n",
                             round);
                return 1;
            }
            if (round < 0)
                continue;
            Figures& f = figures[size_t(r)];
            f.splash.push_back(*b->at("START"));
            f.mainWindow.push_back(*b->at("FORM1"));
            f.resident = std::max(f.resident, b->residentKiB);
            f.peak = std::max(f.peak, b->peakKiB);
        }
    }

    const double w = median(window);
    const double soundFontMiB =
        double(QFileInfo(QString::fromUtf8(kGeneralMidiSoundFont)).size()) / 1048576;
    const double memoryGoal = kMemoryGoalMiB + soundFontMiB;
    std::printf(
        "%d rounds, interleaved, on X11 (Xvfb %s with openbox, PulseAudio, a session bus); medians "
        "from the start of the process\n",
        rounds, qPrintable(display.name()));
    std::printf("  minimal window painted:    %6.1f ms\n", w);
    for (qsizetype r = 0; r < readers.size(); ++r) {
        const Figures& f = figures[size_t(r)];
        const double s = median(f.splash), m = median(f.mainWindow);
        if (readers.size() > 1)
            std::printf("%s\n", qPrintable(readers[r]));
        std::printf("  reader's splash painted:   %6.1f ms   ratio %.2f (goal: at most %.1f)\n", s,
                    s / w, kSplashGoal);
        std::printf("  reader's main window:      %6.1f ms   ratio %.2f (goal: at most %.1f)\n", m,
                    m / w, kMainWindowGoal);
        std::printf("reader's resident memory %.1f s after its main window painted: %.1f MiB, "
                    "peak %.1f MiB\n  (goal: at most %.0f MiB + the sound font's %.1f MiB = %.1f "
                    "MiB)\n",
                    kLingerMs / 1000.0, f.resident / 1024.0, f.peak / 1024.0, kMemoryGoalMiB,
                    soundFontMiB, memoryGoal);
    }
    return 0;
}
