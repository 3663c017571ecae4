#pragma once

#include <functional>
#include <memory>

class ProgramAudio;
class TApplication;

// One run of the reader inside a process that has its QApplication: the program's audio, then
// the application object that owns the windows; at the end the windows go, then the
// application object, then the audio that they played through.
class ReaderSession {
public:
    ReaderSession();
    ~ReaderSession();
    ReaderSession(const ReaderSession&) = delete;
    ReaderSession& operator=(const ReaderSession&) = delete;

    TApplication& Application() { return *application_; }

    // Start-up: the splash, the application title, the four windows in their order, the splash
    // hidden. Returns false when building a window from its definition failed; that has been
    // reported in the "Application Error" box and the program is to end; and when
    // `endRequested` said so between two steps.
    bool StartUp(const std::function<bool()>& endRequested = {});
    // Start-up, then the message loop until the main window is closed, then the windows
    // destroyed. Returns the exit status.
    int Run();
    // Runs `work` in Run's place of the message loop, on the reader as start-up left it (a
    // benchmark's measurements); its result is the exit status.
    void RunInsteadOfLoop(std::function<int()> work) { instead_ = std::move(work); }

private:
    std::unique_ptr<ProgramAudio> audio_;
    std::unique_ptr<TApplication> application_;
    std::function<int()> instead_;
};

// The reader program: what comes before the QApplication, the QApplication, a session, then
// its Run. `adjust` may change the session before start-up (a test program that watches the
// error boxes, a benchmark). Returns the exit status.
int RunReaderProgram(int& argc, char** argv,
                     const std::function<void(ReaderSession&)>& adjust = {});
