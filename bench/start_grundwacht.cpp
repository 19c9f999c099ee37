// The game started as the program starts it, ending after the board's first frame.
#include "anwendung.h"
#include "first_frame.h"
#include "minen.h"
#include "tdrawgrid.h"

int main(int argc, char* argv[]) {
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    TGrundwart fenster;
    QuitAfterFirstFrame quit;
    fenster.findChild<TDrawGrid*>(QStringLiteral("MFeld"))->installEventFilter(&quit);
    fenster.show();
    return anwendung.App->exec();
}
