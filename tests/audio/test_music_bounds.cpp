// Music at the edges of what a MIDI file may hold: pieces without a note, files of many tracks,
// and files of more notes than a synthesizer can play in time. The files are built here.
#include "DiskRecording.h"
#include "audio/BackgroundMusic.h"
#include "platform/MidiFile.h"
#include "platform/ProgramAudio.h"
#include "vcl/TMediaPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

using Report = MidiSequencer::Report;

QByteArray number(quint32 value) {
    QByteArray out(1, char(value & 0x7f));
    while (value >>= 7)
        out.prepend(char(0x80 | (value & 0x7f)));
    return out;
}

QByteArray be(quint32 value, int size) {
    QByteArray out;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xff);
    return out;
}

// A track's events, written one after another with their delta times.
struct Track {
    QByteArray body;
    Track& on(quint32 delta, int key, int channel = 0) {
        body += number(delta) + char(0x90 | channel) + char(key) + char(100);
        return *this;
    }
    Track& off(quint32 delta, int key, int channel = 0) {
        body += number(delta) + char(0x80 | channel) + char(key) + char(0);
        return *this;
    }
    Track& text(quint32 delta, const QByteArray& words) {
        body += number(delta) + "\xff\x01" + number(quint32(words.size())) + words;
        return *this;
    }
    Track& end(quint32 delta = 0) {
        body += number(delta) + QByteArray("\xff\x2f\x00", 3);
        return *this;
    }
};

QByteArray smf(int format, int division, const QList<QByteArray>& tracks) {
    QByteArray file = "MThd" + be(6, 4) + be(quint32(format), 2) + be(quint32(tracks.size()), 2) +
                      be(quint32(division), 2);
    for (const QByteArray& body : tracks)
        file += "MTrk" + be(quint32(body.size()), 4) + body;
    return file;
}

// The note messages of a clean file (format 0, every message with its status): how many start
// and how many end, for each key of each channel.
struct Notes {
    int messages = 0; // of every kind but the end of the track
    int started = 0;
    std::map<int, int> sounding; // channel * 128 + key -> starts less ends: more than 0 hang
    QList<int> keys;             // of the starts, in order
};

Notes notesOf(const QByteArray& clean) {
    Notes notes;
    const auto* at = reinterpret_cast<const quint8*>(clean.constData()) + 22;
    const auto* end = reinterpret_cast<const quint8*>(clean.constData()) + clean.size();
    auto skipNumber = [&] {
        quint32 value = 0;
        while (at < end && (*at & 0x80))
            value = (value << 7) | (*at++ & 0x7f);
        value = (value << 7) | (*at++ & 0x7f);
        return value;
    };
    while (at < end) {
        skipNumber();
        const quint8 status = *at++;
        if (status != 0xff || *at != 0x2f)
            ++notes.messages;
        if (status == 0xff) {
            ++at;
            at += skipNumber();
        } else if (status == 0xf0) {
            at += skipNumber();
        } else {
            const int kind = status & 0xf0;
            const int size = kind == 0xc0 || kind == 0xd0 ? 1 : 2;
            const int slot = (status & 0x0f) * 128 + at[0];
            if (kind == 0x90 && at[1] != 0) {
                ++notes.started;
                ++notes.sounding[slot];
                notes.keys << at[0];
            } else if (kind == 0x80 || kind == 0x90) {
                --notes.sounding[slot];
            }
            at += size;
        }
    }
    return notes;
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("kwarx.dmd"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return path;
}

} // namespace

class TestMusicBounds : public QObject {
    Q_OBJECT
private slots:
    // Well-formed files that a player plays as silence; the music loops them as it loops a
    // piece of no length, a few times a second.
    void aPieceWithoutNotesPlaysSilence_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("an empty track") << smf(0, 96, {QByteArray()});
        QTest::newRow("only an end-of-track") << smf(0, 96, {Track().end().body});
        QTest::newRow("only a text event") << smf(0, 96, {Track().text(0, "cisza").body});
        QTest::newRow("three tracks of texts") << smf(
            1, 96,
            {Track().text(0, "a").end().body, Track().end(96).body, Track().text(10, "c").body});
    }
    void aPieceWithoutNotesPlaysSilence() {
        QFETCH(QByteArray, file);
        const std::optional<MidiPiece> piece = ReadMidiPiece(file);
        QVERIFY(piece);
        QCOMPARE(notesOf(piece->file).started, 0);

        QTemporaryDir dir;
        const QString path = writeFile(dir, file);
        // Counting the loops a second needs the pace of a real device.
        DiskRecording recording(DiskRecording::Pace::RealTime);
        InstallMidiSequencer(&recording.sequencer());
        int ends = 0;
        {
            TMediaPlayer player(nullptr, QStringLiteral("MediaPlayer1"));
            player.SetFileName(path);
            player.OnNotify = [&] {
                ++ends;
                ContinueOrCloseMusic(player, true);
            };
            StartOrCloseMusic(player, true);
            QVERIFY(player.IsOpen());
            const qint64 start = recording.frames();
            QVERIFY(recording.waitFor(double(start) / AudioOutput::kSampleRate + 1.0));
        }
        InstallMidiSequencer(nullptr);
        const std::vector<float> played = recording.finish();
        QVERIFY2(ends >= 1 && ends <= 5, qPrintable(QString::number(ends)));
        QVERIFY(Rms(played, 0, qint64(played.size())) < 0.001);
    }

    // The last track of many holds the one note: the A above middle C for half a second.
    void everyTrackOfManyPlays_data() {
        QTest::addColumn<int>("tracks");
        QTest::newRow("127 tracks") << 127;
        QTest::newRow("128 tracks") << 128;
        QTest::newRow("1,000 tracks") << 1000;
    }
    void everyTrackOfManyPlays() {
        QFETCH(int, tracks);
        QList<QByteArray> bodies;
        for (int i = 1; i < tracks; ++i)
            bodies << Track().text(0, QByteArray::number(i)).end(240).body;
        bodies << Track().on(0, 69).off(480, 69).end().body;
        const QByteArray file = smf(1, 480, bodies);
        const std::optional<MidiPiece> piece = ReadMidiPiece(file);
        QVERIFY(piece);
        QCOMPARE(notesOf(piece->file).keys, QList<int>{69});

        QTemporaryDir dir;
        DiskRecording recording;
        recording.sequencer().Open(writeFile(dir, file));
        recording.sequencer().Play([](Report) {});
        const qint64 start = recording.frames();
        QVERIFY(recording.waitFor(double(start) / AudioOutput::kSampleRate + 0.6));
        const std::vector<float> played = recording.finish();
        const double a = ToneLevel(played, start + FramesOf(0.1), FramesOf(0.3), 440.0);
        QVERIFY2(a > 0.005, qPrintable(QString::number(a)));
    }

    // What the synthesizer is handed stays within the budget of messages, whatever the file
    // holds; every note that starts also ends; music written to be heard keeps every note.
    void denseMusicIsThinnedToWhatCanBePlayed_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("written"); // notes in the file
        QTest::addColumn<bool>("thinned");
        // 1,966,080 pairs of note-on and note-off at one instant: 15 MB.
        Track instant;
        for (int i = 0; i < 1966080; ++i)
            instant.on(0, 36 + i % 64, i % 16).off(0, 36 + i % 64, i % 16);
        QTest::newRow("two million notes at one instant")
            << smf(0, 96, {instant.end().body}) << 1966080 << true;
        // A note every tick for four seconds: 48,000 notes a second, each one tick long.
        Track stream;
        stream.on(0, 60);
        for (int i = 1; i < 192000; ++i)
            stream.on(1, 60 + i % 24).off(0, 60 + (i - 1) % 24);
        QTest::newRow("a stream of 48,000 notes a second")
            << smf(0, 24000, {stream.off(1, 60 + 191999 % 24).end().body}) << 192000 << true;
        // 16 tracks of eighth notes at 120 beats a minute: 64 notes a second, for a minute.
        QList<QByteArray> band;
        for (int channel = 0; channel < 16; ++channel) {
            Track part;
            for (int i = 0; i < 240; ++i)
                part.on(i ? 120 : 0, 48 + (i + channel) % 36, channel)
                    .off(240, 48 + (i + channel) % 36, channel);
            band << part.end().body;
        }
        // Tempo changes and ends of notes that never started, half a million each.
        Track noise;
        for (int i = 0; i < 500000; ++i) {
            noise.off(0, i % 128, i % 16);
            noise.body += QByteArray("\x00\xff\x51\x03\x07\xa1\x20", 7);
        }
        QTest::newRow("a million messages that are no note")
            << smf(0, 96, {noise.on(96, 60).off(96, 60).end().body}) << 1 << false;
        QTest::newRow("sixteen parts for a minute") << smf(1, 480, band) << 16 * 240 << false;
    }
    void denseMusicIsThinnedToWhatCanBePlayed() {
        QFETCH(QByteArray, file);
        QFETCH(int, written);
        QFETCH(bool, thinned);
        const std::optional<MidiPiece> piece = ReadMidiPiece(file);
        QVERIFY(piece);
        const Notes notes = notesOf(piece->file);
        const double seconds = double(piece->microseconds) / 1e6;
        // The end of a note that sounds comes free.
        QVERIFY2(notes.messages - notes.started <= kMidiEventBurst + kMidiEventsPerSecond * seconds,
                 qPrintable(QString::number(notes.messages)));
        QCOMPARE(notes.started < written, thinned);
        QVERIFY(notes.started > 0);
        for (const auto& [slot, sounding] : notes.sounding)
            QVERIFY2(sounding <= 0, qPrintable(QString::number(slot)));
    }
};

QTEST_MAIN(TestMusicBounds)
#include "test_music_bounds.moc"
