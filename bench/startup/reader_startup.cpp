// The reader as it starts, reporting the main window's first paint.
#include "FirstPaint.h"

#include "app/Startup.h"
#include "platform/ProgramAudio.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The reader as it lies in the build's program directory, with its assets beside it.
    OverrideProgramFileName(QStringLiteral(KWARX_PROGRAM_DIR "/kwarx"));
    PrepareScaling();
    QApplication qt(argc, argv);
    ProgramAudio audio;
    TApplication application;
    PrepareUserInterface();
    if (!StartUp())
        return 1;
    ReportFirstPaint(FORM1);
    return application.Run();
}
