// Qt's own threads (Qt Test's watchdog, the pool that Qt's image code uses, the D-Bus and X11
// event threads) are waited for at the end only until they have finished their work, not
// until they are gone: for a moment the ending thread alone holds its Qt data, and the
// sanitizers' leak check at the program's exit, when it comes in that moment, reports that
// data as leaked. The program of a sanitized build has this file built in, and so has every
// test program; at exit it waits until those threads have ended.
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// What Qt names those threads; the system keeps the first 15 characters of a name.
constexpr const char* kQtThreadNames[] = {"QtTest Watchdog", "Thread (pooled)", "QDBusConnection",
                                          "QXcbEventQueue"};

bool isQtThreadName(const char* name) {
    for (const char* qtName : kQtThreadNames)
        if (std::strcmp(name, qtName) == 0)
            return true;
    return false;
}

bool qtThreadRuns() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool found = false;
    while (!found) {
        const dirent* task = readdir(tasks);
        if (!task)
            break;
        if (task->d_name[0] == '.')
            continue;
        const std::string comm = std::string("/proc/self/task/") + task->d_name + "/comm";
        const int fd = open(comm.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char name[32] = {};
        const ssize_t length = read(fd, name, sizeof name - 1);
        close(fd);
        if (length > 0 && name[length - 1] == '\n')
            name[length - 1] = '\0';
        found = isQtThreadName(name);
    }
    closedir(tasks);
    return found;
}

// Destroyed at the program's exit, after main has returned and before the leak check runs.
struct AwaitQtThreadsEnd {
    ~AwaitQtThreadsEnd() {
        constexpr int kLongestWaitMs = 5000;
        for (int waited = 0; waited < kLongestWaitMs && qtThreadRuns(); ++waited)
            usleep(1000);
    }
} awaitQtThreadsEnd;

} // namespace
