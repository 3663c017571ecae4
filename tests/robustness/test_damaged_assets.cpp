// The real program, started on a copy of its directory in which one asset is damaged in
// each of the ways files get damaged or replaced: what the reader sees is the reaction of
// that asset's consumer, and nothing hangs, balloons or is lost. A case that hangs fails
// within its time limits and does not hold up the rest.
#include "TellingReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>
#include <sys/stat.h>

namespace {

// The asset of this run, from the command line.
QString damagedAsset;

struct Asset {
    const char* key;
    const char* file;    // relative to the program directory
    QByteArray settings; // the settings file the run starts with
};

const Asset kAssets[] = {
    {"podst3", "PODST/podst3.cdm", "FALSE\r\nFALSE\r\n"},
    {"podst1", "PODST/podst1.cdm", "FALSE\r\nFALSE\r\n"},
    {"podst2", "PODST/podst2.cdm", "FALSE\r\nFALSE\r\n"},
    {"podst5", "PODST/podst5.cdm", "FALSE\r\nFALSE\r\n"},
    // The effect of "Akceptuj"; the music is off so that nothing else sounds.
    {"dzwiek3", "DZWIEK/dzwiek3.dmd", "FALSE\r\nTRUE\r\n"},
    {"music", "kwarx.dmd", "TRUE\r\nFALSE\r\n"},
    {"settings", "kwarx.cfg", "FALSE\r\nTRUE\r\n"},
    // The program's own library of audio devices, loaded at start-up; music and effects on.
    {"audio", KWARX_AUDIO_LIBRARY, "TRUE\r\nTRUE\r\n"},
};

const Asset& assetOf(const QString& key) {
    for (const Asset& asset : kAssets)
        if (key == QLatin1String(asset.key))
            return asset;
    qFatal("no such asset: %s", qPrintable(key));
}

const QStringList kDamages = {"intact",       "missing",    "empty",        "half",     "folder",
                              "symlink loop", "named pipe", "large sparse", "/dev/zero"};

bool removeAny(const QString& path) {
    QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path) || !QFileInfo::exists(path);
}

bool damage(const QString& path, const QString& how) {
    if (how == "intact")
        return true;
    if (how == "empty" || how == "half") {
        QFile file(path);
        return file.resize(how == "empty" ? 0 : file.size() / 2);
    }
    if (!removeAny(path))
        return false;
    if (how == "missing")
        return true;
    if (how == "folder")
        return QDir().mkpath(path);
    if (how == "symlink loop")
        return QFile::link(path, path);
    if (how == "named pipe")
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (how == "/dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile file(path); // large sparse: a gigabyte of nothing
    return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
}

struct Reaction {
    QStringList boxes;
    std::optional<bool> heard; // whether anything played on the audio device, where that is known
    QByteArray settingsAfter;  // the settings file once the reader has ended
};

Reaction expected(const Asset& asset, const QString& how, const QString& dir) {
    Reaction r;
    r.settingsAfter = asset.settings;
    const QString path = dir + QLatin1String(asset.file);
    const QString key = QLatin1String(asset.key);
    if (key.startsWith("podst")) {
        if (how == "empty")
            r.boxes << "Empty input file.";
        else if (how == "half")
            r.boxes << "Premature end of JPEG file.";
        else if (how == "large sparse")
            r.boxes << "Not a JPEG file: starts with 0x00 0x00.";
        else if (how != "intact")
            r.boxes << "Cannot open file " + path + ".";
    } else if (key == "dzwiek3") {
        // An effect is never a box; what is left of a wave cut short plays, anything else is
        // silence.
        r.heard = how == "intact" || how == "half";
    } else if (key == "audio") {
        // A library that cannot be loaded is a machine without a sound card: no box, and
        // nothing is heard.
        r.heard = how == "intact";
    } else if (key == "music") {
        // The bare name is used when no file is there, and the sequencer opens that.
        if (how == "empty" || how == "large sparse")
            r.boxes << path + " is not a MIDI sequence.";
        else if (how != "intact" && how != "half")
            r.boxes << "Cannot open the file kwarx.dmd.";
    } else {
        // The settings: whatever stands there that is not a file is as good as none. At the
        // end they are written where the name leads, as any file is: a pipe nobody reads and a
        // link that leads nowhere are refused, a device is written as it is.
        if (how == "empty" || how == "half" || how == "large sparse")
            r.settingsAfter = "FALSE\r\nFALSE\r\n";
        else if (how != "intact")
            r.settingsAfter = "TRUE\r\nTRUE\r\n";
        if (how == "folder") {
            r.boxes << "File access denied.";
            r.settingsAfter = "<no file>";
        }
        if (how == "named pipe") {
            r.boxes << QStringLiteral("I/O error %1.").arg(ENXIO);
            r.settingsAfter = "<named pipe>";
        }
        if (how == "symlink loop") {
            r.boxes << "Invalid filename.";
            r.settingsAfter = "<no file>";
        }
        if (how == "/dev/zero")
            r.settingsAfter = "<link to /dev/zero>";
    }
    return r;
}

// What stands at `path` once the reader has ended: a file's bytes, or what else is there,
// never read (a pipe or a device has no end).
QByteArray settingsLeftAt(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !QFileInfo(info.symLinkTarget()).isFile() && info.exists())
        return "<link to " + QFile::encodeName(info.symLinkTarget()) + ">";
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode))
        return "<named pipe>";
    return ReadFile(path, "<no file>");
}

bool anySound(const QString& rawFile) {
    if (!QFileInfo::exists(rawFile))
        return false; // no audio device was opened
    const QByteArray bytes = ReadFile(rawFile);
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        if (std::abs(samples[i]) > 64)
            return true;
    return false;
}

// Gives the effect that has just been asked for its time on the audio device: returns once
// the recording holds sound, or once it has run on for longer than the effect lasts with
// nothing heard. With no recording no device was opened, and nothing can come.
void awaitTheEffect(const QString& rawFile) {
    if (!QFileInfo::exists(rawFile))
        return;
    constexpr qint64 kBytesPerSecond = 44100 * 2 * 2; // the device's rate, 16-bit stereo
    const qint64 until = QFileInfo(rawFile).size() + kBytesPerSecond * 8 / 10;
    WaitFor([&] { return QFileInfo(rawFile).size() >= until || anySound(rawFile); });
}

} // namespace

class TestDamagedAssets : public QObject {
    Q_OBJECT
private slots:
    void readerReactsAsItsConsumerShould_data() {
        QTest::addColumn<QString>("how");
        for (const QString& how : kDamages)
            QTest::newRow(qPrintable(damagedAsset + ", " + how)) << how;
    }
    void readerReactsAsItsConsumerShould() {
        QFETCH(QString, how);
        QVERIFY(TestXvfb().running());
        const Asset& asset = assetOf(damagedAsset);
        ProgramCopy program;
        QVERIFY(program.write("kwarx.cfg", asset.settings));
        QVERIFY(damage(program.path(asset.file), how));
        const Reaction want = expected(asset, how, program.path());

        const QString sound = program.path("sound.raw");
        QStringList environment;
        if (damagedAsset == "dzwiek3" || damagedAsset == "audio")
            environment << "SDL_AUDIODRIVER=disk"
                        << "SDL_DISKAUDIOFILE=" + sound;
        TellingReader reader(program, environment);
        QVERIFY(reader.process().waitForStarted(5000));
        const QRect main = WaitForWindow(TestXvfb().display(), kMainTitle, reader.process());
        if (main.isEmpty())
            QFAIL(("no main window; " + reader.describe()).constData());

        // The options window still opens; its "Akceptuj" plays the effect.
        const QRect options = OpenOptionsWithF2(main);
        if (options.isEmpty())
            QFAIL(("F2 opened no options window; " + reader.describe()).constData());
        QVERIFY(
            ClickAt(TestXvfb().display(), options.topLeft() + QPoint(3 + 88 + 44, 22 + 96 + 12)));
        if (!WaitFor([&] { return FindWindow(TestXvfb().display(), kOptionsTitle).isEmpty(); }))
            QFAIL(("\"Akceptuj\" left the options window open; " + reader.describe()).constData());
        if (want.heard)
            awaitTheEffect(sound);
        const qint64 megabytes = reader.peakMegabytes();
        QVERIFY2(megabytes < kMostMegabytes, qPrintable(QString::number(megabytes)));

        QVERIFY(ClickAt(TestXvfb().display(), CloseBoxOf(main)));
        if (!reader.process().waitForFinished(15000))
            QFAIL(("the close box did not end the program; " + reader.describe()).constData());
        QCOMPARE(reader.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.process().exitCode(), 0);
        QCOMPARE(reader.boxes(), want.boxes);
        QCOMPARE(settingsLeftAt(program.path("kwarx.cfg")), want.settingsAfter);
        if (want.heard)
            QCOMPARE(anySound(sound), *want.heard);
    }

private:
    // Far above what the reader needs, far below what reading a huge file whole would take;
    // a sanitized build keeps much more for itself.
#ifdef KWARX_SANITIZED
    static constexpr qint64 kMostMegabytes = 1500;
#else
    static constexpr qint64 kMostMegabytes = 400;
#endif
};

int main(int argc, char** argv) {
    // The first argument names the asset to damage.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s <asset> [test options]\n", argv[0]);
        return 2;
    }
    damagedAsset = QString::fromLatin1(argv[1]);
    argv[1] = argv[0];
    return RunUnderXvfb<TestDamagedAssets>(argc - 1, argv + 1);
}

#include "test_damaged_assets.moc"
