// Time to bring a page on screen and paint it, for each of the 39 pages, on any Qt platform
// (offscreen by default).
#include "app/Startup.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"
#include "vcl/TNotebook.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void ShowPage(benchmark::State& state) {
    const int page = int(state.range(0));
    const int other = page == 0 ? 1 : 0;
    for (auto _ : state) {
        FORM1->ShowPage(page);
        FORM1->STRONY->repaint();
        state.PauseTiming();
        FORM1->ShowPage(other);
        FORM1->STRONY->repaint();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowPage)->DenseRange(0, 38)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The reader as it lies in the build's program directory, with its assets beside it.
    OverrideProgramFileName(QStringLiteral(KWARX_PROGRAM_DIR "/kwarx"));
    PrepareScaling();
    QApplication qt(argc, argv);
    TApplication application;
    PrepareUserInterface();
    if (!StartUp())
        return 1;
    FORM1->Show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    application.DestroyForms();
    return 0;
}
