// The yardstick: an empty Qt main window of the game's size, ending after its first frame.
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    QMainWindow fenster;
    auto* inhalt = new QWidget(&fenster);
    fenster.setCentralWidget(inhalt);
    fenster.setFixedSize(530, 635);
    QuitAfterFirstFrame quit;
    inhalt->installEventFilter(&quit);
    fenster.show();
    return app.exec();
}
