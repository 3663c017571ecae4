#include "TestSupport.h"

#include "app/Startup.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimer>

namespace {
QObject* currentTimers = nullptr;
}

ReaderUnderTest::ReaderUnderTest(const QString& programDir) : timers_(std::make_unique<QObject>()) {
    currentTimers = timers_.get();
    if (programDir.isEmpty())
        copy_ = std::make_unique<ProgramDirCopy>();
    const QString dir = copy_ ? copy_->path() : programDir;
    OverrideProgramFileName(dir + QStringLiteral("kwarx"));
    // As the program makes them, and with the audio library of that program directory.
    session_ = std::make_unique<ReaderSession>();
    session_->Application().SetErrorPresenter([this](const QString& title, const QString& text) {
        boxes_.append({title, text});
    });
    started_ = session_->StartUp();
}

ReaderUnderTest::~ReaderUnderTest() {
    timers_.reset();
    currentTimers = nullptr;
    session_.reset();
    OverrideProgramFileName(QString());
}

void WhenIdle(std::function<void()> action, int delayMs) {
    QTimer::singleShot(delayMs, currentTimers ? currentTimers : qApp, std::move(action));
}
