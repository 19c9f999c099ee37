#include <cstdio>

#include "anwendung.h"
#include "displaycheck.h"
#include "minen.h"
#include "platformchoice.h"
#include "schriften.h"

int main(int argc, char* argv[]) {
    displaycheck::watchStartup("grundwacht", SessionEnvironment::current(argc, argv));
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    displaycheck::applicationStarted();

    for (const QString& schrift : anwendung.FehlendeSchriften) {
        std::fprintf(stderr, "grundwacht: Schrift fehlt: %s\n", qPrintable(schrift));
    }
    TGrundwart fenster;
    fenster.show();
    FehlendeSchriftenMelden(fenster, anwendung.FehlendeSchriften);
    return anwendung.App->exec();
}
