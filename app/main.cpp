#include "app/Startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    PrepareScaling();
    QApplication qt(argc, argv);
    return RunReader();
}
