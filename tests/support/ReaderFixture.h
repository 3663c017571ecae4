#pragma once

#include "FakeSequencer.h"
#include "RecordingSoundService.h"
#include "TestSupport.h"

#include <QList>
#include <QString>
#include <memory>

// The whole reader started for a test with its main window on the screen, as the tests of
// the windows set it up: made in a test's init (or initTestCase) and destroyed in the
// cleanup that matches, with started() checked. Where asked, the music device is a fake and
// the effects are recorded; both outlive the windows that use them.
class ReaderFixture {
public:
    struct Setup {
        QString programDir;         // empty: a fresh copy of the build's program directory
        bool fakeMusic = false;     // the music device is a FakeSequencer
        bool recordEffects = false; // the effects go to a RecordingSoundService
        bool activate = false;      // the main window active, not only shown
    };

    ReaderFixture();
    explicit ReaderFixture(const Setup& setup);
    ReaderFixture(const ReaderFixture&) = delete;
    ReaderFixture& operator=(const ReaderFixture&) = delete;

    // Whether the reader started and its main window came up as asked.
    bool started() const { return started_; }
    ReaderUnderTest& reader() { return *reader_; }
    const QList<ShownBox>& boxes() const { return reader_->boxes(); }
    // Only with fakeMusic, and recordEffects; the effects of the start are cleared.
    FakeSequencer& music() { return *music_; }
    RecordingSoundService& sound() { return *sound_; }

private:
    std::unique_ptr<FakeSequencer> music_;
    std::unique_ptr<RecordingSoundService> sound_;
    std::unique_ptr<ReaderUnderTest> reader_;
    bool started_ = false;
};
