#include "ReaderFixture.h"

#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QTest>

ReaderFixture::ReaderFixture() : ReaderFixture(Setup{}) {}

ReaderFixture::ReaderFixture(const Setup& setup) {
    if (setup.fakeMusic)
        music_ = std::make_unique<FakeSequencer>();
    if (setup.recordEffects)
        sound_ = std::make_unique<RecordingSoundService>();
    reader_ = std::make_unique<ReaderUnderTest>(setup.programDir);
    if (!reader_->started())
        return;
    FORM1->Show();
    if (setup.activate) {
        FORM1->activateWindow();
        started_ = QTest::qWaitForWindowActive(FORM1);
    } else {
        started_ = QTest::qWaitForWindowExposed(FORM1);
    }
    if (sound_)
        sound_->clear();
}
