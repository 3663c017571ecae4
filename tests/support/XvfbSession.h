// A test's session on an Xvfb server of its own: the server of the test program, the real
// program started on it, and the tools that look at its windows and act on them as a reader
// does (xwininfo, xdotool).
#pragma once

#include "XvfbServer.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>

// The geometry of the top-level window with this exact title on `display`, or an empty rect.
QRect FindWindow(const QString& display, const QString& title);

// Moves the pointer to `at` (root coordinates) and clicks the left button, with xdotool.
bool ClickAt(const QString& display, QPoint at);
// Moves the pointer to `at` and presses the left button there, or lets it go there.
bool PressAt(const QString& display, QPoint at);
bool ReleaseAt(const QString& display, QPoint at);
bool PressKey(const QString& display, const QString& key);
// Types `text` as key presses, a few milliseconds apart.
bool TypeText(const QString& display, const QString& text);

// The reader's window titles, and where its caption bar's close box is.
inline const QString kMainTitle = QStringLiteral("Kwarx #1 ");
inline const QString kOptionsTitle = QStringLiteral("Ustawienia ");
QPoint CloseBoxOf(const QRect& window);

// Moves the pointer to `to` (root coordinates), with xdotool.
bool MovePointer(const QString& display, QPoint to);
// Waits for `condition`, looking again every tenth of a second, for at most `ms`.
bool WaitFor(const std::function<bool()>& condition, int ms = 20000);
// Presses F2 over the reader's main window `main` on the test's server until the options
// window is there; its frame, or empty if it never comes.
QRect OpenOptionsWithF2(const QRect& main);

// The server of a test program run by RunUnderXvfb.
XvfbServer& TestXvfb();
void SetTestXvfb(std::unique_ptr<XvfbServer> server);

// The main function of a test program whose test class drives real programs in an Xvfb
// server of its own; the test itself is a client of that server too, so it can look at it.
template <class Test, class App = QGuiApplication> int RunUnderXvfb(int argc, char** argv) {
    SetTestXvfb(std::make_unique<XvfbServer>());
    if (TestXvfb().running()) {
        qputenv("DISPLAY", TestXvfb().display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int status = 1;
    {
        App app(argc, argv);
        Test test;
        status = QTest::qExec(&test, argc, argv);
    }
    SetTestXvfb(nullptr);
    return status;
}

// The real program started from `programDir` with `currentDir` as its current directory,
// shown on the test's Xvfb server, its output on the test's; killed should the test end first.
class ReaderProcess {
public:
    explicit ReaderProcess(const QString& programDir, const QString& currentDir = {});
    ~ReaderProcess();
    ReaderProcess(const ReaderProcess&) = delete;
    ReaderProcess& operator=(const ReaderProcess&) = delete;
    QProcess& process() { return process_; }
    QByteArray describe() const;

private:
    QProcess process_;
};

// Waits up to `ms` for the window titled `title` on `display`; empty when it did not come,
// also when `program` ended first.
QRect WaitForWindow(const QString& display, const QString& title, const QProcess& program,
                    int ms = 20000);

// For the message of a test whose program did not do what was waited for: whether it still
// runs or how it ended, the named windows on `display`, and, where gdb is at hand, what each
// of the program's threads is doing.
QByteArray DescribeProgram(const QProcess& program, const QString& display);
