#include "../support/TestSupport.h"
#include "DiskRecording.h"
#include "StderrCapture.h"
#include "platform/WaveFile.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

const QString kProgramDir = QStringLiteral(KWARX_PROGRAM_DIR "/");

// The file closes when the function returns, so its bytes are written out before the caller passes
// the path on.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// A wave of plain PCM with the format fields given, and `there` bytes of samples after a data
// chunk that declares `declared`.
QByteArray pcmWave(quint16 channels, quint32 rate, quint16 bits, quint16 blockAlign,
                   quint32 declared, int there) {
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + there);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << channels << rate << quint32(rate * blockAlign) << blockAlign
        << bits;
    out.writeRawData("data", 4);
    out << declared;
    return wave + QByteArray(there, '\x11');
}

// The left channel of what the mixer makes of a whole wave at once, on the open device.
std::vector<float> mixersOwnConversion(const QByteArray& wave) {
    std::vector<float> left;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1);
    if (!chunk)
        return left;
    const auto* samples = reinterpret_cast<const qint16*>(chunk->abuf);
    for (Uint32 i = 0; i < chunk->alen / 2; i += AudioOutput::kChannels)
        left.push_back(float(samples[i]) / 32768.0f);
    Mix_FreeChunk(chunk);
    return left;
}

qint64 firstNotSilent(const std::vector<float>& samples) {
    const auto found =
        std::find_if(samples.begin(), samples.end(), [](float s) { return s != 0.0f; });
    return qint64(found - samples.begin());
}

// A music stream that keeps the device on one of its buffers until let go, as a piece of very
// many notes or a busy machine may. The held buffer starts with one frame of kMark, and is
// silence otherwise.
class HeldBuffer {
public:
    static constexpr qint16 kMark = 1000;

    HeldBuffer() { Mix_HookMusic(&HeldBuffer::render, this); }
    ~HeldBuffer() {
        letGo();
        Mix_HookMusic(nullptr, nullptr);
    }
    // Returns once the device is held in its next buffer.
    void holdNext() {
        std::unique_lock lock(mutex_);
        holding_ = true;
        changed_.wait(lock, [this] { return inside_; });
    }
    void letGo() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        changed_.notify_all();
    }

private:
    static void render(void* self, Uint8* stream, int) {
        auto& held = *static_cast<HeldBuffer*>(self);
        std::unique_lock lock(held.mutex_);
        if (!held.holding_ || held.inside_)
            return;
        reinterpret_cast<qint16*>(stream)[0] = kMark;
        held.inside_ = true;
        held.changed_.notify_all();
        held.changed_.wait(lock, [&] { return !held.holding_; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false, inside_ = false;
};

// In these tones the format body starts at offset 20, after the 12-byte RIFF header and the 8-byte
// chunk header, and opens with the tag, low byte first: tag 3 gives the bytes 3 and 0. The wave is
// taken by value, so the caller's tone stays as it was. The samples themselves are not converted.
QByteArray withFormatTag(QByteArray wave, quint16 tag) {
    wave[20] = char(tag & 0xff);
    wave[21] = char(tag >> 8);
    return wave;
}

} // namespace

class TestSoundService : public QObject {
    Q_OBJECT
private slots:
    void recognisesWavePcmByContent_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("pcm");
        const QByteArray tone = ToneWave(440, 0.01);
        QByteArray listFirst =
            tone.left(12) + QByteArray("LIST\x05\0\0\0abcde\0", 14) + tone.mid(12);
        QByteArray truncatedFormat = tone.left(28);
        QByteArray oversizedChunk =
            tone.left(12) + QByteArray("junk\xff\xff\0\0", 8) + tone.mid(12);
        QByteArray cutShort = tone.left(tone.size() / 2);
        QTest::newRow("16-bit PCM") << tone << true;
        QTest::newRow("PCM after an odd-sized chunk") << listFirst << true;
        QTest::newRow("IEEE float samples") << withFormatTag(tone, 3) << false;
        QTest::newRow("ADPCM") << withFormatTag(tone, 2) << false;
        QTest::newRow("a RIFF AVI") << tone.left(8) + "AVI " + tone.mid(12) << false;
        QTest::newRow("format chunk cut short") << truncatedFormat << false;
        QTest::newRow("chunk longer than the file") << oversizedChunk << false;
        QTest::newRow("samples cut short") << cutShort << true;
        QTest::newRow("no samples") << tone.left(36) << false;
        QTest::newRow("samples before the format")
            << tone.left(12) + tone.mid(36) + tone.mid(12, 24) << false;
        QTest::newRow("MIDI") << ReadFile(kProgramDir + "kwarx.dmd") << false;
        // 8 channels of 24 bits in blocks of 2 bytes: the mixer would read 16 times the bytes.
        QTest::newRow("a block smaller than its samples")
            << pcmWave(8, 44100, 24, 2, 10, 10) << false;
        QTest::newRow("a block larger than its samples")
            << pcmWave(1, 44100, 16, 4, 400, 400) << false;
        QTest::newRow("no channels") << pcmWave(0, 44100, 16, 0, 400, 400) << false;
        QTest::newRow("no rate") << pcmWave(1, 0, 16, 2, 400, 400) << false;
        QTest::newRow("4 bits a sample") << pcmWave(1, 8000, 4, 1, 400, 400) << false;
        QTest::newRow("data of half a block") << pcmWave(2, 44100, 16, 4, 402, 402) << false;
        QTest::newRow("24-bit stereo") << pcmWave(2, 48000, 24, 6, 600, 600) << true;
        // 6,000 bytes at 1 Hz: 3,000 seconds, a gigabyte at the device's rate.
        QTest::newRow("a long sound at 1 Hz") << pcmWave(1, 1, 16, 2, 6000, 6000) << false;
        QTest::newRow("the longest effect at 8 kHz")
            << pcmWave(1, 8000, 8, 1, 8000 * kLongestEffectSeconds, 8000 * kLongestEffectSeconds)
            << true;
        QTest::newRow("a sample longer at 8 kHz")
            << pcmWave(1, 8000, 8, 1, 8000 * kLongestEffectSeconds + 1,
                       8000 * kLongestEffectSeconds + 1)
            << false;
        QTest::newRow("text") << QByteArray("RIFF to nie jest plik dzwiekowy\r\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void recognisesWavePcmByContent() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, pcm);
        QCOMPARE(PlayableWavePcm(bytes).has_value(), pcm);
    }

    // A data chunk may promise more than the file holds (a file cut short, or one written to a
    // pipe, which cannot say its size); what reaches the mixer declares only the whole blocks
    // that are there.
    void declaredSizesShrinkToTheBytesThere_data() {
        QTest::addColumn<quint32>("declared");
        QTest::addColumn<int>("there");
        QTest::addColumn<int>("kept");
        QTest::newRow("4 GB promised in a 48-byte file") << 0xffffffffu << 4 << 4;
        QTest::newRow("cut in the middle of a sample") << 8000u << 3001 << 3000;
        QTest::newRow("honest") << 100u << 100 << 100;
    }
    void declaredSizesShrinkToTheBytesThere() {
        QFETCH(quint32, declared);
        QFETCH(int, there);
        QFETCH(int, kept);
        QByteArray wave = ToneWave(440, 0.1).left(44 + there);
        qToLittleEndian<quint32>(declared, wave.data() + 40);
        const std::optional<QByteArray> playable = PlayableWavePcm(wave);
        QVERIFY(playable);
        QCOMPARE(playable->size(), 44 + kept);
        QCOMPARE(qFromLittleEndian<quint32>(playable->constData() + 40), quint32(kept));
        QCOMPARE(qFromLittleEndian<quint32>(playable->constData() + 4), quint32(36 + kept));
    }

    // Waves that other programs wrote, in the formats a person may give an effect: 8-bit at
    // 11 kHz and a file written to a pipe (ffmpeg), 24 bits in 8 channels and 32-bit stereo
    // (Python's wave module). Each sounds.
    void wavesOfOtherProgramsSound_data() {
        QTest::addColumn<QString>("file");
        for (const char* name : {"u8_11025_mono_ffmpeg.wav", "s16_streamed_ffmpeg.wav",
                                 "s24_48000_8ch_python.wav", "s32_8000_stereo_python.wav"})
            QTest::newRow(name) << QStringLiteral(KWARX_TEST_SOURCE_DIR "/audio/waves/") + name;
    }
    void wavesOfOtherProgramsSound() {
        QFETCH(QString, file);
        QVERIFY(PlayableWavePcm(ReadFile(file)));
        DiskRecording recording;
        recording.effects().PlaySound(file, kSoundAsync);
        QVERIFY(recording.waitFor(0.3));
        const std::vector<float> played = recording.finish();
        QVERIFY(Rms(played, 0, qint64(played.size())) > 0.01);
    }

    // What sounds is, sample for sample, what the mixer makes of the whole wave at once, though
    // it is converted as it plays: the issue's effects at 22,050 Hz, and the waves of other
    // programs (8-bit at 11 kHz, 8 channels at 48 kHz, 32 bits at 8 kHz). Only rounding at a
    // sound's last frames may differ, by one step of the device's samples.
    void theSoundIsTheMixersOwnConversion_data() {
        QTest::addColumn<QString>("file");
        for (int n = 1; n <= 4; ++n)
            QTest::newRow(qPrintable(QStringLiteral("dzwiek%1").arg(n)))
                << kProgramDir + QStringLiteral("DZWIEK/dzwiek%1.dmd").arg(n);
        for (const char* name : {"u8_11025_mono_ffmpeg.wav", "s16_streamed_ffmpeg.wav",
                                 "s24_48000_8ch_python.wav", "s32_8000_stereo_python.wav"})
            QTest::newRow(name) << QStringLiteral(KWARX_TEST_SOURCE_DIR "/audio/waves/") + name;
    }
    void theSoundIsTheMixersOwnConversion() {
        QFETCH(QString, file);
        DiskRecording recording;
        const std::vector<float> whole = mixersOwnConversion(*PlayableWavePcm(ReadFile(file)));
        QVERIFY(whole.size() > 100);
        recording.effects().PlaySound(file, kSoundAsync);
        QVERIFY(recording.waitFor(double(whole.size()) / AudioOutput::kSampleRate + 0.3));
        const std::vector<float> played = recording.finish();

        const qint64 offset = firstNotSilent(played) - firstNotSilent(whole);
        QVERIFY(offset >= 0 && offset + qint64(whole.size()) <= qint64(played.size()));
        qint64 differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            const float step = std::abs(played[size_t(offset) + i] - whole[i]) * 32768.0f;
            QVERIFY2(step <= 1.0f, qPrintable(QStringLiteral("frame %1").arg(i)));
            differing += step > 0;
        }
        QVERIFY(differing <= 4);
        QCOMPARE(Rms(played, offset + qint64(whole.size()), FramesOf(0.2)), 0.0);
    }

    void everyEffectOfTheIssueSounds_data() {
        QTest::addColumn<QString>("file");
        for (int n = 1; n <= 4; ++n)
            QTest::newRow(qPrintable(QString::number(n)))
                << kProgramDir + QStringLiteral("DZWIEK/dzwiek%1.dmd").arg(n);
    }
    void everyEffectOfTheIssueSounds() {
        QFETCH(QString, file);
        DiskRecording recording;
        recording.effects().PlaySound(file, kSoundAsync);
        QVERIFY(recording.waitFor(recording.seconds() + 0.6));
        const std::vector<float> played = recording.finish();
        QVERIFY(Rms(played, 0, qint64(played.size())) > 0.01);
    }

    // Whatever comes next, the first effect stops sounding as soon as it is requested.
    void aNewRequestCutsTheEffectSounding_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("heard");
        QTest::newRow("another effect") << "second.wav" << true;
        QTest::newRow("a missing file") << "missing.wav" << false;
        QTest::newRow("a text file") << "text.wav" << false;
    }
    void aNewRequestCutsTheEffectSounding() {
        QFETCH(QString, second);
        QFETCH(bool, heard);
        constexpr double kFirst = 440, kSecond = 660;
        QTemporaryDir dir;
        const QString first = writeFile(dir, "first.wav", ToneWave(kFirst, 2.0));
        writeFile(dir, "second.wav", ToneWave(kSecond, 0.4));
        writeFile(dir, "text.wav", "To nie jest dźwięk.\r\n");

        DiskRecording recording(DiskRecording::Pace::RealTime);
        recording.effects().PlaySound(first, kSoundAsync);
        QVERIFY(recording.waitFor(0.5));
        const qint64 request = recording.frames();
        recording.effects().PlaySound(dir.filePath(second), kSoundAsync);
        QVERIFY(recording.waitFor(0.5 + 1.0));
        const std::vector<float> played = recording.finish();

        const qint64 window = FramesOf(0.1);
        const qint64 start = FirstFrameWithTone(played, 0, kFirst, 0.4);
        QVERIFY(start >= 0 && start < request - 2 * window);
        QVERIFY(ToneLevel(played, request - 2 * window, window, kFirst) > 0.4);
        // The buffers already mixed when the request came still play; then the tone is gone.
        QVERIFY(ToneLevel(played, request + window, FramesOf(0.8), kFirst) < 0.01);
        QCOMPARE(ToneLevel(played, request + window, FramesOf(0.2), kSecond) > 0.4, heard);
        if (!heard)
            QCOMPARE(Rms(played, request + window, FramesOf(0.8)), 0.0);
    }

    // The file is read while the caller goes on: a request that a newer one overtakes while
    // its long file is still read is never heard after the newer one.
    void anOvertakenRequestIsNeverHeardAfterTheNewer_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("heard");
        QTest::newRow("by another effect") << "second.wav" << true;
        QTest::newRow("by a missing file") << "missing.wav" << false;
    }
    void anOvertakenRequestIsNeverHeardAfterTheNewer() {
        QFETCH(QString, second);
        QFETCH(bool, heard);
        constexpr double kFirst = 440, kSecond = 660;
        QTemporaryDir dir;
        const QString first = writeFile(dir, "first.wav", ToneWave(kFirst, 20.0));
        writeFile(dir, "second.wav", ToneWave(kSecond, 0.3));
        DiskRecording recording(DiskRecording::Pace::RealTime);
        QVERIFY(recording.waitFor(0.1));
        const qint64 request = recording.frames();
        recording.effects().PlaySound(first, kSoundAsync);
        recording.effects().PlaySound(dir.filePath(second), kSoundAsync);
        QVERIFY(recording.waitFor(0.1 + 0.8));
        const std::vector<float> played = recording.finish();

        const qint64 window = FramesOf(0.1);
        const qint64 after = request + window;
        QVERIFY(ToneLevel(played, after, FramesOf(0.6), kFirst) < 0.01);
        QCOMPARE(ToneLevel(played, after, FramesOf(0.15), kSecond) > 0.4, heard);
        if (!heard)
            QCOMPARE(Rms(played, after, FramesOf(0.6)), 0.0);
    }

    // What a play finds is the file as it is at that play, in the current folder of the moment
    // of its request, even when the folder changes right after it.
    void everyPlayReadsTheFileOfItsMoment() {
        constexpr double kFirst = 440, kSecond = 660;
        QTemporaryDir dir, elsewhere;
        writeFile(dir, "effect.wav", ToneWave(kFirst, 0.3));
        const QString before = QDir::currentPath();
        DiskRecording recording(DiskRecording::Pace::RealTime);
        QVERIFY(QDir::setCurrent(dir.path()));
        recording.effects().PlaySound("effect.wav", kSoundAsync);
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QVERIFY(recording.waitFor(0.5));
        writeFile(dir, "effect.wav", ToneWave(kSecond, 0.3));
        const qint64 again = recording.frames();
        QVERIFY(QDir::setCurrent(dir.path()));
        recording.effects().PlaySound("effect.wav", kSoundAsync);
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(recording.waitFor(1.0));
        const std::vector<float> played = recording.finish();

        const qint64 first = FirstFrameWithTone(played, 0, kFirst, 0.4);
        QVERIFY(first >= 0 && first < again);
        const qint64 second = FirstFrameWithTone(played, again, kSecond, 0.4);
        QVERIFY(second >= again);
        QVERIFY(ToneLevel(played, second, FramesOf(0.2), kFirst) < 0.01);
    }

    void unplayableFilesAreSilence_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << "missing.wav" << QByteArray();
        QTest::newRow("text") << "text.wav" << QByteArray("Zwykły tekst.\r\n");
        QTest::newRow("MIDI") << "music.wav" << ReadFile(kProgramDir + "kwarx.dmd");
        QTest::newRow("float samples")
            << "float.wav" << ToneWave(440, 0.3, 0.5, WaveSamples::Float32);
    }
    void unplayableFilesAreSilence() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        if (!bytes.isEmpty())
            writeFile(dir, name, bytes);
        DiskRecording recording;
        recording.effects().PlaySound(dir.filePath(name), kSoundAsync);
        QVERIFY(recording.waitFor(recording.seconds() + 0.4));
        const std::vector<float> played = recording.finish();
        QVERIFY(!played.empty());
        QCOMPARE(Rms(played, 0, qint64(played.size())), 0.0);
    }

    // A request without kSoundAsync returns once its sound has ended, so the next one does
    // not cut it; with kSoundAsync it returns at once.
    void onlyAnAsynchronousSoundIsCutByTheNext_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("heardInFull");
        QTest::newRow("asynchronous") << int(kSoundAsync) << false;
        QTest::newRow("synchronous") << 0 << true;
    }
    void onlyAnAsynchronousSoundIsCutByTheNext() {
        QFETCH(int, flags);
        QFETCH(bool, heardInFull);
        constexpr double kFirst = 440, kSecond = 660, kLength = 0.3;
        QTemporaryDir dir;
        const QString first = writeFile(dir, "first.wav", ToneWave(kFirst, kLength));
        const QString second = writeFile(dir, "second.wav", ToneWave(kSecond, kLength));
        DiskRecording recording(DiskRecording::Pace::RealTime);
        recording.effects().PlaySound(first, flags);
        recording.effects().PlaySound(second, kSoundAsync);
        QVERIFY(recording.waitFor(1.0));
        const std::vector<float> played = recording.finish();

        const qint64 start = FirstFrameWithTone(played, 0, kSecond, 0.4);
        QVERIFY(start >= 0);
        const qint64 window = FramesOf(0.05);
        QCOMPARE(ToneLevel(played, start - FramesOf(kLength) + window, window, kFirst) > 0.4,
                 heardInFull);
    }

    // The device may take long over a buffer: requests made meanwhile return at once, and the
    // newest sounds from that very buffer on, for the sound waits for no lock of the device.
    void aRequestWaitsForNoBufferOfTheDevice() {
        QTemporaryDir dir;
        const QString tone = writeFile(dir, "tone.wav", ToneWave(440, 0.3));
        DiskRecording recording;
        SdlSoundService& effects = recording.effects();
        std::optional<HeldBuffer> device(std::in_place);
        device->holdNext();
        std::atomic<int> returned = 0;
        std::thread caller([&] {
            for (int i = 0; i < 3; ++i) {
                effects.PlaySound(tone, kSoundAsync);
                ++returned;
            }
        });
        const bool returnedWhileHeld = QTest::qWaitFor([&] { return returned == 3; }, 5000);
        QTest::qWait(1000); // for the service's thread to hand the sound over
        const qint64 before = recording.frames();
        device.reset();
        caller.join();
        QVERIFY(returnedWhileHeld);
        QVERIFY(recording.waitFor(double(before) / AudioOutput::kSampleRate + 0.5));
        const std::vector<float> played = recording.finish();

        const qint64 held = FirstSoundingFrame(played);
        QVERIFY(held >= 0);
        QCOMPARE(played[size_t(held)], HeldBuffer::kMark / 32768.0f);
        const auto afterMark = std::find_if(played.begin() + held + 1, played.end(),
                                            [](float s) { return s != 0.0f; });
        QVERIFY(afterMark - played.begin() - held < AudioOutput::kBufferFrames);
    }

    void aLoopedSoundRepeatsUntilTheNextRequest() {
        constexpr double kTone = 440;
        QTemporaryDir dir;
        const QString tone = writeFile(dir, "tone.wav", ToneWave(kTone, 0.2));
        DiskRecording recording(DiskRecording::Pace::RealTime);
        recording.effects().PlaySound(tone, kSoundAsync | kSoundLoop);
        QVERIFY(recording.waitFor(1.0));
        const qint64 request = recording.frames();
        recording.effects().PlaySound(dir.filePath("missing.wav"), kSoundAsync);
        QVERIFY(recording.waitFor(1.5));
        const std::vector<float> played = recording.finish();

        const qint64 start = FirstFrameWithTone(played, 0, kTone, 0.4);
        QVERIFY(start >= 0 && start + FramesOf(0.8) < request);
        QVERIFY(ToneLevel(played, start + FramesOf(0.7), FramesOf(0.05), kTone) > 0.4);
        QCOMPARE(Rms(played, request + FramesOf(0.1), FramesOf(0.3)), 0.0);
    }

    void musicAndAnEffectSoundTogether() {
        constexpr double kTone = 1000;
        QTemporaryDir dir;
        const QString effect = writeFile(dir, "effect.wav", ToneWave(kTone, 0.5, 0.3));
        DiskRecording recording;
        recording.sequencer().Open(kProgramDir + "kwarx.dmd");
        recording.sequencer().Play([](MidiSequencer::Report) {});
        QVERIFY(recording.waitFor(1.5));
        recording.effects().PlaySound(effect, kSoundAsync);
        QVERIFY(recording.waitFor(recording.seconds() + 2.0));
        const std::vector<float> played = recording.finish();

        const qint64 start = FirstFrameWithTone(played, 0, kTone, 0.25);
        QVERIFY(start > FramesOf(1.0));
        const qint64 during = start + FramesOf(0.05), length = FramesOf(0.35);
        QVERIFY(ToneLevel(played, during, length, kTone) > 0.25);
        // Under the effect the music goes on, and after it too.
        QVERIFY(RmsBesideTone(played, during, length, kTone) > 0.005);
        QVERIFY(Rms(played, start + FramesOf(0.6), FramesOf(1.0)) > 0.005);
    }

    // No sound card, or none that opens: the program plays into SDL's dummy driver, and
    // neither ALSA nor SDL say anything on the terminal.
    void withoutADeviceItPlaysIntoNothingSilently_data() {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<QByteArray>("device");
        QTest::newRow("no such driver") << QByteArray("no-such-driver") << QByteArray();
        QTest::newRow("ALSA without the card") << QByteArray("alsa") << QByteArray("hw:77");
    }
    void withoutADeviceItPlaysIntoNothingSilently() {
        QFETCH(QByteArray, driver);
        QFETCH(QByteArray, device);
        // SDL reads these variables when it opens the audio, so they are set before AudioOutput is
        // constructed.
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("AUDIODEV", device);
        StderrCapture terminal;
        {
            // The inner block destroys the service and then the output before the capture is read,
            // so messages printed while closing count too.
            AudioOutput output;
            QVERIFY(output.IsOpen());
            SdlSoundService effects(output);
            effects.PlaySound(kProgramDir + "DZWIEK/dzwiek1.dmd", kSoundAsync);
        }
        qunsetenv("AUDIODEV");
        QCOMPARE(terminal.text(), QByteArray());
    }
};

QTEST_MAIN(TestSoundService)
#include "test_sound_service.moc"
