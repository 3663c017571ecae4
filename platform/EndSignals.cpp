#include "platform/EndSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};

// The handler writes a byte into this pipe; the event loop reads it.
int notePipe[2] = {-1, -1};

void noteSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(notePipe[1], &byte, 1);
    errno = saved;
}

bool installHandlers() {
    if (::pipe2(notePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals)
        sigaction(signal, &action, nullptr);
    return true;
}

} // namespace

void CallOnEndSignals(QObject* context, std::function<void()> end) {
    static const bool installed = installHandlers();
    if (!installed)
        return;
    auto* notifier = new QSocketNotifier(notePipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end = std::move(end)] {
        char bytes[16];
        if (::read(notePipe[0], bytes, sizeof bytes) > 0)
            end();
    });
}
