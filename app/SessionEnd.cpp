#include "app/SessionEnd.h"

#include "platform/EndSignals.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

StartUpEndWatch::StartUpEndWatch() {
    CallOnEndSignals(&context_, [this] {
        requested_ = true;
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

namespace {

void writeSettings() {
    if (const std::optional<QString> problem = TApplication::ErrorOf([] { FORM1->FormClose(); }))
        std::fprintf(stderr, "kwarx: the settings were not written: %s\n",
                     problem->toLocal8Bit().constData());
}

// Runs at exit(): while the windows still exist, the program was ended from inside its loop.
void writeSettingsAtAnEndFromInsideTheLoop() {
    if (FORM1 && Opcje)
        writeSettings();
}

} // namespace

void SaveSettingsAtTheSessionsEnd() {
    static const bool registered = std::atexit(writeSettingsAtAnEndFromInsideTheLoop) == 0;
    Q_UNUSED(registered);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, FORM1,
                     [](QSessionManager&) { Application->Handle([] { FORM1->FormClose(); }); });
}
