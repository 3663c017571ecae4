// Time to bring a page on screen and paint it, for each of the 39 pages, on any Qt platform
// (offscreen by default): from the reader's click on the section button or choice of the menu
// entry that leads there, through its handler (effects included), to the window painted and
// handed to the window system, as the event loop would do it next. A page's first visit after
// start-up builds its text documents; the first-visit cases therefore start the reader anew before
// every measurement (the home page's first visit is the main window's first paint, which
// bench/startup measures). Repeat visits come back to a page already seen. Ends with the slowest
// page of each kind beside its goal.
#include "app/Startup.h"
#include "components/TToolbarButton97.h"
#include "content/MenuCatalogue.h"
#include "content/PageCatalogue.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"
#include "vcl/TNotebook.h"
#include "vcl/TPopupMenu.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr double kFirstVisitGoalMs = 3;
constexpr double kRepeatVisitGoalMs = 0.5;

ReaderSession* session = nullptr;
// Each page's measured times in milliseconds, per kind of visit.
std::map<int, std::vector<double>> firstVisits, repeatVisits;

// Whether the widget watched has been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted |= event->type() == QEvent::Paint;
        return false;
    }
};

// Shows the main window and handles events until the window system has exposed it and it has
// been painted: an X server maps a window some events after it is shown, and a window not yet
// exposed paints nothing.
void showMainWindow() {
    PaintWatch watch(FORM1);
    FORM1->Show();
    QDeadlineTimer deadline(5000);
    while (!(watch.painted && FORM1->windowHandle() && FORM1->windowHandle()->isExposed()) &&
           !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!watch.painted) {
        std::fprintf(stderr, "the main window was not painted\n");
        std::abort();
    }
    QCoreApplication::processEvents();
}

void startReader() {
    session->Application().DestroyForms();
    if (!session->StartUp())
        std::abort();
    showMainWindow();
}

// The pages that a section button shows; every other page is a menu entry's.
struct DirectButton {
    int page;
    const char* name;
};
constexpr DirectButton kDirectButtons[] = {
    {0, "ToolbarButton9710"},
    {9, "ToolbarButton971"},
    {2, "ToolbarButton976"},
    {38, "ToolbarButton9711"},
};

// What the reader uses to get to `page`: a section button or a menu entry. Finding it in the
// window's tree is the benchmark's own work, not the reader's, and is not timed.
struct Route {
    TToolbarButton97* button = nullptr;
    TMenuItem* entry = nullptr;
};

Route routeTo(int page) {
    for (const DirectButton& direct : kDirectButtons)
        if (direct.page == page)
            return {FORM1->findChild<TToolbarButton97*>(QString::fromUtf8(direct.name)), nullptr};
    for (const MenuEntry& entry : kMenuEntries)
        if (entry.page == page)
            return {nullptr, FORM1->findChild<TMenuItem*>(QString::fromUtf8(entry.name))};
    std::abort();
}

// What the reader does to get there.
void follow(const Route& route) {
    if (route.button)
        route.button->click();
    else if (route.entry)
        route.entry->trigger();
    else
        std::abort();
}

// Goes to `page` as the reader does and returns how long it took until the page was painted
// and handed on: the handler, then what it left to the event loop (laying out, painting, the
// flush of the window to the window system).
double showPainted(int page) {
    const bool shownAlready = FORM1->STRONY->PageIndex() == page;
    PaintWatch watch(FORM1->STRONY->Page(page));
    const Route route = routeTo(page);
    const auto start = std::chrono::steady_clock::now();
    follow(route);
    for (int round = 0; round < 8 && !watch.painted && !shownAlready; ++round)
        QCoreApplication::sendPostedEvents();
    const auto end = std::chrono::steady_clock::now();
    if (!watch.painted && !shownAlready) {
        std::fprintf(stderr, "page %d was not painted\n", page);
        std::abort();
    }
    return std::chrono::duration<double>(end - start).count();
}

// The page to stand on before a visit: the home page, or page 1 for the home page itself.
int elsewhere(int page) {
    return page == 0 ? 1 : 0;
}

void FirstVisit(benchmark::State& state) {
    const int page = int(state.range(0));
    for (auto _ : state) {
        startReader();
        const double seconds = showPainted(page);
        state.SetIterationTime(seconds);
        firstVisits[page].push_back(seconds * 1000);
    }
}

void RepeatVisit(benchmark::State& state) {
    const int page = int(state.range(0));
    showPainted(page);
    for (auto _ : state) {
        showPainted(elsewhere(page));
        const double seconds = showPainted(page);
        state.SetIterationTime(seconds);
        repeatVisits[page].push_back(seconds * 1000);
    }
}

BENCHMARK(FirstVisit)
    ->DenseRange(1, kPageCount - 1)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RepeatVisit)
    ->DenseRange(0, kPageCount - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void reportSlowest(const char* kind, const std::map<int, std::vector<double>>& visits,
                   double goal) {
    int slowest = -1;
    double worst = 0;
    for (const auto& [page, times] : visits)
        if (const double m = median(times); slowest < 0 || m > worst) {
            slowest = page;
            worst = m;
        }
    if (slowest >= 0)
        std::printf("slowest %s: page %d, median %.2f ms (goal: under %.1f ms)\n", kind, slowest,
                    worst, goal);
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform's notes (it cannot raise a window) would bury the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The reader as it lies in the build's program directory, with its assets beside it.
    OverrideProgramFileName(QStringLiteral(KWARX_PROGRAM_DIR "/kwarx"));
    return RunReaderProgram(argc, argv, [&argc, argv](ReaderSession& started) {
        session = &started;
        started.RunInsteadOfLoop([&argc, argv] {
            showMainWindow();
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            reportSlowest("first visit", firstVisits, kFirstVisitGoalMs);
            reportSlowest("repeat visit", repeatVisits, kRepeatVisitGoalMs);
            return 0;
        });
    });
}
