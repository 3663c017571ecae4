// What the tests of the real sequencer and of the one without the audio library both use: MIDI
// files built byte by byte, the reports of a play, and the ways a play is cut off.
#pragma once

#include "../support/MidiFileBuilder.h"
#include "platform/MidiSequencer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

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
