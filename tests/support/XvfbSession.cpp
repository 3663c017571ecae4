#include "XvfbSession.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace {

bool runTool(const QString& display, const QStringList& arguments, QByteArray* output = nullptr,
             int ms = 10000) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    const QString program = arguments.first();
    tool.start(program, arguments.mid(1));
    if (!tool.waitForFinished(ms) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return false;
    if (output)
        *output = tool.readAllStandardOutput();
    return true;
}

} // namespace

QRect FindWindow(const QString& display, const QString& title) {
    QByteArray bytes;
    if (!runTool(display, {QStringLiteral("xwininfo"), QStringLiteral("-name"), title}, &bytes))
        return {};
    const QString out = QString::fromLocal8Bit(bytes);
    if (!out.contains(QStringLiteral("IsViewable")))
        return {};
    auto value = [&](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

QRect WaitForWindow(const QString& display, const QString& title, const QProcess& program, int ms) {
    QDeadlineTimer deadline(ms);
    for (;;) {
        const QRect window = FindWindow(display, title);
        if (!window.isEmpty() || program.state() == QProcess::NotRunning || deadline.hasExpired())
            return window;
        QTest::qWait(100);
    }
}

QByteArray DescribeProgram(const QProcess& program, const QString& display) {
    QByteArray text;
    if (program.state() == QProcess::NotRunning) {
        text += program.exitStatus() == QProcess::CrashExit
                    ? QByteArray("the program crashed")
                    : "the program ended with status " + QByteArray::number(program.exitCode());
        if (program.error() == QProcess::FailedToStart)
            text += " (it did not start)";
        text += '\n';
    } else {
        text += "the program still runs\n";
    }
    QByteArray tree;
    if (runTool(display,
                {QStringLiteral("xwininfo"), QStringLiteral("-root"), QStringLiteral("-tree")},
                &tree)) {
        text += "windows:\n";
        for (const QByteArray& line : tree.split('\n'))
            if (line.contains('"'))
                text += line.trimmed() + '\n';
    }
    if (program.state() != QProcess::NotRunning) {
        QByteArray threads;
        if (runTool(display,
                    {QStringLiteral("gdb"), QStringLiteral("-p"),
                     QString::number(program.processId()), QStringLiteral("-batch"),
                     QStringLiteral("-ex"), QStringLiteral("set print frame-arguments none"),
                     QStringLiteral("-ex"), QStringLiteral("thread apply all bt 16")},
                    &threads, 60000)) {
            text += "threads:\n";
            for (const QByteArray& line : threads.split('\n'))
                if (line.startsWith("Thread ") || line.startsWith('#'))
                    text += line.left(160) + '\n';
        }
    }
    return text;
}

bool ClickAt(const QString& display, QPoint at) {
    return runTool(display,
                   {QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool PressAt(const QString& display, QPoint at) {
    return runTool(display,
                   {QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("mousedown"), QStringLiteral("1")});
}

bool ReleaseAt(const QString& display, QPoint at) {
    return runTool(display,
                   {QStringLiteral("xdotool"), QStringLiteral("mousemove"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool PressKey(const QString& display, const QString& key) {
    return runTool(display, {QStringLiteral("xdotool"), QStringLiteral("key"), key});
}

bool TypeText(const QString& display, const QString& text) {
    return runTool(display, {QStringLiteral("xdotool"), QStringLiteral("type"),
                             QStringLiteral("--delay"), QStringLiteral("5"), text},
                   nullptr, 20000);
}

namespace {
std::unique_ptr<XvfbServer> testXvfb;
}

XvfbServer& TestXvfb() {
    return *testXvfb;
}

void SetTestXvfb(std::unique_ptr<XvfbServer> server) {
    testXvfb = std::move(server);
}

ReaderProcess::ReaderProcess(const QString& programDir, const QString& currentDir) {
    process_.setWorkingDirectory(currentDir.isEmpty() ? programDir : currentDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), TestXvfb().display());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(programDir + QStringLiteral("/kwarx"), {});
}

ReaderProcess::~ReaderProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QByteArray ReaderProcess::describe() const {
    return DescribeProgram(process_, TestXvfb().display());
}

QPoint CloseBoxOf(const QRect& window) {
    return window.topLeft() + QPoint(window.width() - 3 - 10, 3 + 9);
}

bool MovePointer(const QString& display, QPoint to) {
    return runTool(display, {QStringLiteral("xdotool"), QStringLiteral("mousemove"),
                             QString::number(to.x()), QString::number(to.y())});
}

bool WaitFor(const std::function<bool()>& condition, int ms) {
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

QRect OpenOptionsWithF2(const QRect& main) {
    // The pointer over the main window gives it the keys as well.
    if (!MovePointer(TestXvfb().display(), main.center()))
        return {};
    QRect options;
    WaitFor([&] {
        PressKey(TestXvfb().display(), "F2");
        return WaitFor(
            [&] { return !(options = FindWindow(TestXvfb().display(), kOptionsTitle)).isEmpty(); },
            1000);
    });
    return options;
}
