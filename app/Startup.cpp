// The reader's start, in the order it happens; everything on the user-interface thread unless
// said otherwise.
//
//   RunReaderProgram  a worker thread starts reading the font configuration; window scaling is
//                     set to whole factors; Qt's own event loop is chosen; the QApplication.
//   ReaderSession     the program's audio (its loading thread starts later), then the
//                     application object.
//   StartUp           the font configuration taken from its worker (waiting for it if need be)
//                     and the families mapped; the splash made whole, shown, brought to the front,
//                     the definitions of REDAKCJA, ZDJECIE and Opcje built while the window
//                     system maps it, the events looked at until it is exposed, and painted; the
//                     picture decoders' threads; Qt's Polish texts; the application title; FORM1,
//                     whose constructor takes the pictures' decoders and opens the music player
//                     (without the audio device: its requests wait in PendingMusic); then
//                     REDAKCJA, ZDJECIE, Opcje, each adopted and its creation handler run in its
//                     turn; the splash hidden.
//   Run               during start-up a system's end signal closes an open box and stops it;
//                     after it the system's end signals close the main window, and the
//                     session manager's requests and the loss of the display write the
//                     settings; the message loop shows
//                     FORM1; once it has painted, the audio's loading thread starts (the audio
//                     plugin, the device, then the sound font), and the effects and the music
//                     are handed to the device as each is ready; FORM1's first activation starts
//                     the music, which waits in PendingMusic for the sound font, without holding
//                     up this thread; a second later the allocator gives freed memory back.
//   the end           the windows are destroyed, then the application object, then the audio
//                     (after its loading thread has ended).
#include "app/Startup.h"

#include "app/SessionEnd.h"
#include "platform/EndSignals.h"
#include "platform/FontFolders.h"
#include "platform/FreedMemory.h"
#include "platform/ProgramAudio.h"
#include "platform/ProgramFile.h"
#include "platform/WholeFile.h"
#include "vcl/Fonts.h"
#include "vcl/TApplication.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

namespace {

void prepareScaling() {
    // The window scales by whole factors, so its 256-colour pictures stay crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void preferQtEventLoop() {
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

void prepareFonts() {
    // The desktop entry's name: task bars and Wayland's app id find the program's icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(KWARX_APP_ID));
    LimitFontFolders();
    RegisterFonts();
}

void installQtTranslation() {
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

bool splashExposed() {
    return START->windowHandle() && START->windowHandle()->isExposed();
}

// Shows the splash, runs `meanwhile` while the window system maps it, and paints it.
void paintSplashNow(const std::function<void()>& meanwhile) {
    START->Show();
    START->raise();
    meanwhile();
    // As QSplashScreen waits for a window: the events are looked at until the window system
    // has exposed the splash, for a second at most; nothing else is handled until the message
    // loop starts.
    constexpr int kLongestWaitMs = 1000;
    QDeadlineTimer deadline(kLongestWaitMs);
    QTimer wakeUp; // ends the wait of a window system that never shows the splash
    wakeUp.setSingleShot(true);
    wakeUp.start(kLongestWaitMs);
    while (!splashExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    START->repaint();
}

void reportUncaught(const QString& message) {
    Application->ShowMessageBox(
        QStringLiteral("Application Error"),
        QStringLiteral("Exception Error in module %1.\n%2.").arg(ProgramFileName(), message));
}

// Runs `then` once `window` has had its first paint, after the paint has gone to the window
// system.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

ReaderSession::ReaderSession()
    : audio_(std::make_unique<ProgramAudio>()), application_(std::make_unique<TApplication>()) {}

ReaderSession::~ReaderSession() {
    application_.reset();
    audio_.reset();
}

bool ReaderSession::StartUp(const std::function<bool()>& endRequested) {
    prepareFonts();
    application_->AdoptForm(START, std::make_unique<TSTART>());
    // The other windows' definitions read no file and raise no box: they are built while the
    // window system maps the splash, and each is adopted and its creation handler run in its
    // turn, after the main window's.
    std::unique_ptr<TREDAKCJA> credits;
    std::unique_ptr<TZDJECIE> viewer;
    std::unique_ptr<TOpcje> options;
    std::optional<QString> uncaught = TApplication::ErrorOf([&] {
        paintSplashNow([&] {
            credits = std::make_unique<TREDAKCJA>();
            viewer = std::make_unique<TZDJECIE>();
            options = std::make_unique<TOpcje>();
        });
    });
    // The main window's pictures are decoded on other threads from the moment the splash is
    // on screen: sooner, they would hold up the splash's own paint.
    TFORM1::StartDecodingPictures();
    // The splash shows no text of Qt's own; the dialogs that the windows open do.
    installQtTranslation();
    application_->SetTitle(QStringLiteral("Kwarx #1"));
    const auto ending = [&] { return endRequested && endRequested(); };
    if (!uncaught)
        uncaught = TApplication::ErrorOf([&] {
            const std::function<void()> steps[] = {
                [this] { application_->CreateForm(FORM1); },
                [&] { application_->CreateForm(REDAKCJA, std::move(credits)); },
                [&] { application_->CreateForm(ZDJECIE, std::move(viewer)); },
                [&] { application_->CreateForm(Opcje, std::move(options)); }};
            for (const auto& step : steps)
                if (!ending())
                    step();
        });
    if (uncaught && !ending())
        reportUncaught(*uncaught);
    START->Close();
    return !uncaught && !ending();
}

int ReaderSession::Run() {
    {
        StartUpEndWatch endWatch;
        if (!StartUp([&] { return endWatch.Requested(); }))
            return endWatch.Requested() ? 0 : 1;
    }
    SaveSettingsAtTheSessionsEnd();
    // Asked by the system to end (the desktop session ends, Ctrl+C in a terminal): the main
    // window closes as its close box closes it, and the settings are written.
    CallOnEndSignals(FORM1, [] { FORM1->Close(); });
    // Loading the audio libraries slows every other thread while it lasts: the audio loads
    // once the main window is on screen, and nothing waits for it.
    new AfterFirstPaint(FORM1, StartLoadingProgramAudio);
    // Building the windows left megabytes free inside the allocator; they go back to the system
    // once the main window is on screen.
    QTimer::singleShot(1000, qApp, ReleaseFreedMemory);
    const int status = instead_ ? instead_() : application_->Run();
    application_->DestroyForms();
    return status;
}

int RunReaderProgram(int& argc, char** argv, const std::function<void(ReaderSession&)>& adjust) {
    // A save or the settings past the file-size limit, or into a pipe whose reader went, fail
    // with their error box.
    LetOversizedWritesFail();
    StartLimitingFontFolders();
    prepareScaling();
    preferQtEventLoop();
    QApplication qt(argc, argv);
    ReaderSession session;
    if (adjust)
        adjust(session);
    return session.Run();
}
