#include "app/Startup.h"

#include "app/SessionEnd.h"
#include "platform/EndSignals.h"
#include "platform/FreedMemory.h"
#include "platform/ProgramAudio.h"
#include "platform/ProgramFile.h"
#include "vcl/FontFolders.h"
#include "vcl/Fonts.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/WindowFonts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

namespace {

bool splashExposed() {
    return START->windowHandle() && START->windowHandle()->isExposed();
}

void paintSplashNow() {
    START->Show();
    START->raise();
    // Let the window system map the splash, then paint it once; nothing else is handled
    // until the message loop starts. While the window system is busy with the splash, the
    // splash gets what it shows, then the fonts of the windows to come are loaded, a small step
    // at a time. After each look at the events this thread gives way: the window system's
    // server and manager may have been woken on the processor it keeps busy, and would wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::yieldCurrentThread();
    START->BuildContents();
    FontLoader fonts(WindowFonts(), WindowFontSample());
    constexpr int kLongestWaitMs = 1000;
    QDeadlineTimer deadline(kLongestWaitMs);
    QTimer wakeUp; // ends the wait of a window system that never shows the splash
    wakeUp.setSingleShot(true);
    wakeUp.start(kLongestWaitMs);
    while (!deadline.hasExpired() && !splashExposed()) {
        if (fonts.Done()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::WaitForMoreEvents);
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::yieldCurrentThread();
        if (!splashExposed())
            fonts.Step();
    }
    START->repaint();
}

void reportUncaught(const QString& message) {
    Application->ShowMessageBox(
        QStringLiteral("Application Error"),
        QStringLiteral("Exception Error in module %1.\n%2.").arg(ProgramFileName(), message));
}

} // namespace

void PrepareScaling() {
    // The window scales by whole factors, so its 256-colour pictures stay crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void PreferQtEventLoop() {
    // Nothing of the reader's needs GLib's main loop, and Qt's own starts sooner. The GTK
    // platform theme does need it (its file dialog runs in it): where that theme is installed,
    // and wherever the user chose the loop already, the choice stays Qt's.
    if (qEnvironmentVariableIsSet("QT_NO_GLIB"))
        return;
    const QString gtkTheme = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/platformthemes/libqgtk3.so");
    if (!QFileInfo::exists(gtkTheme))
        qputenv("QT_NO_GLIB", "1");
}

void PrepareSplashInterface() {
    // The desktop entry's name: task bars and Wayland's app id find the program's icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(KWARX_APP_ID));
    LimitFontFolders();
    RegisterFonts();
}

void PrepareWindowInterface() {
    static const bool installed = [] {
        auto* translator = new QTranslator(qApp);
        if (!translator->load(QStringLiteral("qtbase_pl"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        QCoreApplication::installTranslator(translator);
        return true;
    }();
    Q_UNUSED(installed);
}

void PrepareUserInterface() {
    PrepareSplashInterface();
    PrepareWindowInterface();
}

bool StartUp(const std::function<bool()>& endRequested) {
    Application->AdoptForm(START, std::make_unique<TSTART>());
    paintSplashNow();
    // The splash shows no text of Qt's own; the dialogs that the windows open do.
    PrepareWindowInterface();
    Application->SetTitle(QStringLiteral("Kwarx #1"));
    const auto ending = [&] { return endRequested && endRequested(); };
    const std::optional<QString> uncaught = TApplication::ErrorOf([&] {
        const std::function<void()> steps[] = {
            [] { Application->CreateForm(FORM1); }, [] { Application->CreateForm(REDAKCJA); },
            [] { Application->CreateForm(ZDJECIE); }, [] { Application->CreateForm(Opcje); }};
        for (const auto& step : steps)
            if (!ending())
                step();
    });
    if (uncaught && !ending())
        reportUncaught(*uncaught);
    START->Close();
    return !uncaught && !ending();
}

int RunReader(const std::function<void(TApplication&)>& adjust) {
    // The one audio device of the run, open from here to the end of the program: after the
    // windows that play through it.
    ProgramAudio audio;
    TApplication application;
    if (adjust)
        adjust(application);
    PrepareSplashInterface();
    {
        StartUpEndWatch endWatch;
        if (!StartUp([&] { return endWatch.Requested(); }))
            return endWatch.Requested() ? 0 : 1;
    }
    SaveSettingsAtTheSessionsEnd();
    // Asked by the system to end (the desktop session ends, Ctrl+C in a terminal): the main
    // window closes as its close box closes it, and the settings are written.
    CallOnEndSignals(FORM1, [] { FORM1->Close(); });
    // Building the windows left megabytes free inside the allocator; they go back to the system
    // once the main window is on screen.
    QTimer::singleShot(1000, qApp, ReleaseFreedMemory);
    const int status = application.Run();
    application.DestroyForms();
    return status;
}
