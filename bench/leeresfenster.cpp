// The start-up yardstick: a bare Qt program that shows an empty main window and waits.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leer"));
    fenster.resize(800, 600);
    fenster.show();
    return QApplication::exec();
}
