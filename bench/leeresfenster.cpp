// The start-up yardstick: a bare Qt program that shows an empty main window and waits. With
// the argument "text" the window shows a line of text, for which it reads the font database
// as every window with text does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leer"));
    fenster.resize(800, 600);
    if (argc > 1 && qstrcmp(argv[1], "text") == 0) {
        fenster.setCentralWidget(new QLabel(
                QStringLiteral("Kühllast nach VDI 2078 und Norm-Wärmebedarfsberechnung nach DIN "
                               "4701"),
                &fenster));
    }
    fenster.show();
    return QApplication::exec();
}
