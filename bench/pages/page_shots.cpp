// Every page of the main window as the X server shows it, one PNG each, for comparing the look
// of the pages before and after a change that must not alter it (work on their speed): run it
// on builds of both, then compare the folders byte for byte. The tips page is taken once per
// game. The scrolling banner is blanked, since it moves with the clock; the pointer is kept
// off the window, so that no button lights up.
#include "XvfbServer.h"
#include "app/Startup.h"
#include "platform/ProgramFile.h"
#include "vcl/TApplication.h"
#include "vcl/TComboBox.h"
#include "vcl/TNotebook.h"
#include "windows/Forms.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cstdio>

namespace {

// Long enough for the X server to have drawn what the reader sent it.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QImage shootWindow() {
    settle();
    const QRect frame = FORM1->frameGeometry();
    QImage shot = FORM1->screen()
                      ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32);
    const QWidget* banner = FORM1->findChild<QWidget*>(QStringLiteral("Banner1"));
    if (banner) {
        const QPoint at = banner->mapToGlobal(QPoint(0, 0)) - frame.topLeft();
        QPainter(&shot).fillRect(QRect(at, banner->size()), Qt::magenta);
    }
    return shot;
}

bool save(const QImage& shot, const QDir& folder, const QString& name) {
    if (shot.save(folder.filePath(name)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

// Every page and tip shot into `folder`, on the reader as start-up left it.
bool shootPages(const QDir& folder) {
    QCursor::setPos(0, 0);
    FORM1->Show();
    bool ok = true;
    for (int n = 0; n < FORM1->STRONY->PageCount(); ++n) {
        FORM1->ShowPage(n);
        ok &= save(shootWindow(), folder, QStringLiteral("page_%1.png").arg(n, 2, 10, QChar('0')));
    }
    FORM1->ShowPage(36);
    for (int k = 0; k < FORM1->Tipsy->PageCount(); ++k) {
        FORM1->ComboBox1->SetItemIndex(k);
        FORM1->Tipsy->SetPageIndex(k);
        ok &= save(shootWindow(), folder, QStringLiteral("tip_%1.png").arg(k, 2, 10, QChar('0')));
    }
    // A page seen before, shown again.
    FORM1->ShowPage(2);
    FORM1->ShowPage(1);
    ok &= save(shootWindow(), folder, QStringLiteral("page_01_again.png"));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // An X server of its own, so that nothing else on a screen comes into the shots.
    const XvfbServer server(QSize(1024, 768));
    if (!server.running()) {
        std::fprintf(stderr, "no Xvfb server\n");
        return 1;
    }
    qputenv("DISPLAY", server.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    OverrideProgramFileName(QStringLiteral(KWARX_PROGRAM_DIR "/kwarx"));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    return RunReaderProgram(argc, argv, [folder](ReaderSession& session) {
        session.RunInsteadOfLoop([folder] { return shootPages(folder) ? 0 : 1; });
    });
}
