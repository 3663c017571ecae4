// What the tests of the real sequencer and of the one without the audio library both use: MIDI
// files built byte by byte, the reports of a play, and the ways a play is cut off.
#pragma once

#include "platform/MidiSequencer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>
#include <initializer_list>

inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (int v : values)
        result += char(v);
    return result;
}

// A format 1 file of `tracks`; its header counts `trackCount` tracks where that is given.
inline QByteArray midiFile(quint16 division, const QList<QByteArray>& tracks,
                           int trackCount = -1) {
    QByteArray file("MThd\0\0\0\x06\0\x01", 10);
    const quint16 count = quint16(trackCount < 0 ? tracks.size() : trackCount);
    file += char(count >> 8);
    file += char(count & 0xff);
    file += char(division >> 8);
    file += char(division & 0xff);
    for (const QByteArray& body : tracks) {
        file += "MTrk";
        const quint32 size = quint32(body.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            file += char((size >> shift) & 0xff);
        file += body;
    }
    return file;
}

struct Reports {
    QList<MidiSequencer::Report> received;
    MidiSequencer::Notify notify() {
        return [this](MidiSequencer::Report report) { received.append(report); };
    }
};

// The rows of a test of a play cut off by what comes next, with what the first play reports.
inline void AddCutOffPlayRows() {
    using Report = MidiSequencer::Report;
    QTest::addColumn<QString>("then");
    QTest::addColumn<QList<Report>>("firstPlay");
    QTest::newRow("another play") << "play" << QList<Report>{Report::Superseded};
    QTest::newRow("rewind") << "rewind" << QList<Report>{Report::Aborted};
    QTest::newRow("close") << "close" << QList<Report>{Report::Aborted};
    QTest::newRow("open again") << "open" << QList<Report>{Report::Aborted};
}

// Cuts the play going on as the row's `then` says: another play reporting to `second`, or a
// rewind, a close, or an open of `piece`.
inline void CutOffPlay(MidiSequencer& sequencer, const QString& then, Reports& second,
                       const QString& piece) {
    if (then == "play")
        sequencer.Play(second.notify());
    else if (then == "rewind")
        sequencer.Rewind();
    else if (then == "close")
        sequencer.Close();
    else
        sequencer.Open(piece);
}
