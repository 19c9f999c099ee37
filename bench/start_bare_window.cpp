// The yardstick: a bare Qt main window of the game's size with the game's style, showing one
// line of text, so that it loads fontconfig and FreeType as the game must; it ends after its
// first frame.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    QMainWindow fenster;
    auto* zeile = new QLabel(QStringLiteral("Die Grundwacht beginnt!"), &fenster);
    fenster.setCentralWidget(zeile);
    fenster.setFixedSize(530, 635);
    QuitAfterFirstFrame quit;
    zeile->installEventFilter(&quit);
    fenster.show();
    return app.exec();
}
