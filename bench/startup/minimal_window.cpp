// The yardstick: the simplest Qt Widgets program, one empty window of the reader's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(642, 480);
    window.show();
    return QApplication::exec();
}
