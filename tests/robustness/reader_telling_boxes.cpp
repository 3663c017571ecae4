// The reader itself, but every error box it would show is written to the standard output
// instead, one line "BOX <text>" each, so that a test can read what the reader was told.
#include "app/Startup.h"
#include "vcl/TApplication.h"

#include <cstdio>

int main(int argc, char** argv) {
    return RunReaderProgram(argc, argv, [](ReaderSession& session) {
        session.Application().SetErrorPresenter([](const QString&, const QString& text) {
            std::printf("BOX %s\n", text.toUtf8().constData());
            std::fflush(stdout);
        });
    });
}
