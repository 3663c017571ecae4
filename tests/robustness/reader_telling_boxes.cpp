// The reader itself, but every error box it would show is written to the standard output
// instead, one line "BOX <text>" each, so that a test can read what the reader was told.
#include "app/Startup.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    PrepareScaling();
    QApplication qt(argc, argv);
    return RunReader([](TApplication& application) {
        application.SetErrorPresenter([](const QString&, const QString& text) {
            std::printf("BOX %s\n", text.toUtf8().constData());
            std::fflush(stdout);
        });
    });
}
