// A bare Qt window of the application's size, the yardstick of the start-up benchmark.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(320, 568);
    window.show();
    return app.exec();
}
