// Preloaded into a program under measurement, so that the very program a user starts is the
// one measured. It writes to the file named by PAINT_PROBE_REPORT one line per top-level
// window when that window's first paint has been handed to the window system:
//     painted <object name or "-"> <monotonic clock in ns>
// When the window named by PAINT_PROBE_LAST (any window when unset) has painted, it waits
// PAINT_PROBE_LINGER_MS milliseconds, writes "memory <resident kB> <peak resident kB>" and
// ends the process.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

namespace {

long long monotonicNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long statusKilobytes(const QByteArray& status, const char* field) {
    for (const QByteArray& line : status.split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

class PaintProbe : public QObject {
public:
    explicit PaintProbe(QObject* parent) : QObject(parent) {
        report_ = std::fopen(qgetenv("PAINT_PROBE_REPORT").constData(), "a");
        last_ = QString::fromLocal8Bit(qgetenv("PAINT_PROBE_LAST"));
        linger_ = qEnvironmentVariableIntValue("PAINT_PROBE_LINGER_MS");
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // A window's paint events come one after the other, the top-level first, and the
        // backing store is flushed to the window system right after the last of them: the
        // first event of another kind marks the paint as delivered.
        const bool isPaint = event->type() == QEvent::Paint && receiver->isWidgetType();
        if (painting_ && !(isPaint && static_cast<QWidget*>(receiver)->window() == painting_))
            painted();
        if (isPaint) {
            QWidget* window = static_cast<QWidget*>(receiver)->window();
            if (!painting_ && !seen_.count(window)) {
                seen_.insert(window);
                painting_ = window;
                // Make sure that an event follows, even in a program that then sits idle.
                QTimer::singleShot(0, this, [] {});
            }
        }
        return false;
    }

private:
    void painted() {
        const long long at = monotonicNanoseconds();
        const QString name = painting_->objectName();
        painting_ = nullptr;
        if (!report_)
            return;
        std::fprintf(report_, "painted %s %lld\n",
                     name.isEmpty() ? "-" : name.toLocal8Bit().constData(), at);
        std::fflush(report_);
        if (last_.isEmpty() || name == last_)
            QTimer::singleShot(linger_, this, [this] { finish(); });
    }

    void finish() {
        QFile status(QStringLiteral("/proc/self/status"));
        const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
        std::fprintf(report_, "memory %ld %ld\n", statusKilobytes(text, "VmRSS:"),
                     statusKilobytes(text, "VmHWM:"));
        std::fclose(report_);
        std::_Exit(0);
    }

    std::FILE* report_ = nullptr;
    QString last_;
    int linger_ = 0;
    QWidget* painting_ = nullptr;
    std::set<QWidget*> seen_;
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new PaintProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
