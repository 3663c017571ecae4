#pragma once

#include "TestFiles.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class ReaderSession;

// The error boxes shown while a test runs, instead of real message boxes.
struct ShownBox {
    QString title;
    QString text;
};

// The whole reader started as the program starts it, with the error boxes recorded and the
// program directory pointing where the test says; torn down again at the end of the test.
class ReaderUnderTest {
public:
    // `programDir` holds the asset folders; empty means a fresh copy of the build's program
    // directory, so that the settings the reader writes at its end stay out of the build.
    explicit ReaderUnderTest(const QString& programDir = {});
    ~ReaderUnderTest();

    bool started() const { return started_; }
    const QList<ShownBox>& boxes() const { return boxes_; }
    void clearBoxes() { boxes_.clear(); }

private:
    std::unique_ptr<ProgramDirCopy> copy_;
    std::unique_ptr<ReaderSession> session_;
    std::unique_ptr<QObject> timers_; // owns the WhenIdle timers, which end with the reader
    QList<ShownBox> boxes_;
    bool started_ = false;
};

// Runs `action` once the event loop is idle again, e.g. to close a modal window. A timer
// that has not fired when the reader is torn down is dropped with it.
void WhenIdle(std::function<void()> action, int delayMs = 0);
