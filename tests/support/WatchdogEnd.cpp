// Qt Test times each test function on a watchdog thread. At the end of the run it waits until
// that thread has finished its work, not until the thread is gone: for a moment the ending
// thread alone holds the watchdog's Qt data, and the sanitizers' leak check at the program's
// exit, when it comes in that moment, reports that data as leaked. Every test program has this
// file built in, and at its exit waits until the watchdog thread has ended.
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// What Qt names the thread; the system keeps its first 15 characters.
constexpr char kWatchdogName[] = "QtTest Watchdog";

bool watchdogRuns() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool found = false;
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        const std::string comm = std::string("/proc/self/task/") + task->d_name + "/comm";
        const int fd = open(comm.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char name[32] = {};
        const ssize_t length = read(fd, name, sizeof name - 1);
        close(fd);
        if (length > 0 && std::strncmp(name, kWatchdogName, sizeof kWatchdogName - 1) == 0) {
            found = true;
            break;
        }
    }
    closedir(tasks);
    return found;
}

// Destroyed at the program's exit, after main has returned and before the leak check runs.
struct AwaitWatchdogEnd {
    ~AwaitWatchdogEnd() {
        constexpr int kLongestWaitMs = 5000;
        for (int waited = 0; waited < kLongestWaitMs && watchdogRuns(); ++waited)
            usleep(1000);
    }
} awaitWatchdogEnd;

} // namespace
