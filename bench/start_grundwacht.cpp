// The game started as the program starts it, ending after the board's first frame.
#include <QApplication>

#include "errorguard.h"
#include "first_frame.h"
#include "minen.h"
#include "schriften.h"
#include "ui_minen.h"

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("grundwacht"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    errorguard::setTitle(QStringLiteral("Grundwacht"));
    SchriftenLaden();
    TGrundwart fenster;
    QuitAfterFirstFrame quit;
    fenster.Komponenten().MFeld->installEventFilter(&quit);
    fenster.show();
    return app.exec();
}
