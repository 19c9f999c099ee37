/*
 * Starts the program in order: startup watch, application, window, then the event loop, whose
 * result is the exit code.
 */
#include <cstdio>

#include "anwendung.h"
#include "displaycheck.h"
#include "minen.h"
#include "platformchoice.h"
#include "schriften.h"

int main(int argc, char* argv[]) {
    displaycheck::watchStartup("grundwacht", SessionEnvironment::current(argc, argv));
    // Declared before the window, so the QApplication it owns is destroyed after the window.
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    displaycheck::applicationStarted();

    TGrundwart fenster;
    displaycheck::windowMade(fenster.size(), fenster.devicePixelRatioF());
    for (const Schriftdatei& schrift : anwendung.FehlendeSchriften) {
        std::fprintf(stderr, "grundwacht: Schrift fehlt: %s\n", qPrintable(SchriftZeile(schrift)));
    }
    fenster.show();
    FehlendeSchriftenMelden(fenster, anwendung.FehlendeSchriften);
    return anwendung.App->exec();
}
