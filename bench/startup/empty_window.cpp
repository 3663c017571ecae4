// The yardstick: a minimal Qt Widgets program that shows one empty window.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(642, 480);
    ReportFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
