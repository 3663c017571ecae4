// Time to bring a page on screen and paint it, for each of the 39 pages, on any Qt platform
// (offscreen by default). A page's first visit after start-up builds its text documents; the
// first-visit cases therefore start the reader anew before every measurement (the home page's
// first visit is the main window's first paint, which bench/startup measures). Repeat visits
// come back to a page already seen. Ends with the slowest page of each kind beside its goal.
#include "app/Startup.h"
#include "content/PageCatalogue.h"
#include "platform/ProgramAudio.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"
#include "vcl/TNotebook.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr double kFirstVisitGoalMs = 3;
constexpr double kRepeatVisitGoalMs = 0.5;

TApplication* application = nullptr;
// Each page's measured times in milliseconds, per kind of visit.
std::map<int, std::vector<double>> firstVisits, repeatVisits;

void startReader() {
    application->DestroyForms();
    if (!StartUp())
        std::abort();
    FORM1->Show();
    QCoreApplication::processEvents();
}

// Shows `page`, painted, and returns how long that took.
double showPainted(int page) {
    const auto start = std::chrono::steady_clock::now();
    FORM1->ShowPage(page);
    FORM1->STRONY->repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    PrepareScaling();
    QApplication qt(argc, argv);
    // The audio device is ready before the first page change asks it for an effect.
    ProgramAudio audio;
    TApplication app;
    application = &app;
    PrepareUserInterface();
    startReader();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportSlowest("first visit", firstVisits, kFirstVisitGoalMs);
    reportSlowest("repeat visit", repeatVisits, kRepeatVisitGoalMs);
    app.DestroyForms();
    return 0;
}
