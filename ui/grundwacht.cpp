#include <cstdio>

#include "anwendung.h"
#include "displaycheck.h"
#include "minen.h"
#include "schriften.h"

int main(int argc, char* argv[]) {
    displaycheck::requireDisplay("grundwacht");
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    displaycheck::applicationStarted();

    for (const QString& datei : anwendung.FehlendeSchriften) {
        std::fprintf(stderr, "grundwacht: Schrift fehlt: %s\n", qPrintable(datei));
    }
    TGrundwart fenster;
    fenster.show();
    FehlendeSchriftenMelden(fenster, anwendung.FehlendeSchriften);
    return anwendung.App->exec();
}
