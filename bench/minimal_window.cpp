// The reference for the start benchmark (bench_start): the least a Qt
// widgets program does to put a window on the screen, one label in a
// top-level window, built with the calculator's compiler and flags and run
// in the same environment. It runs until it is ended (SIGTERM) or closed.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Quarkulator"));
    label.show();
    return app.exec();
}
