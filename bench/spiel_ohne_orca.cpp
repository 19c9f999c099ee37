// The game for the Orca player without Orca: the real window, dealt from a seed, takes the
// player's keys one per line on stdin (xdotool's names: "Up", "ctrl+Home", "shift+w", "alt+n";
// "KP_Divide" and "KP_Multiply" click the reader's cell with the left and the right button, as
// Orca's keys do), and prints what it tells a screen reader in the lines Orca's debug output
// has: "SPEECH OUTPUT: 'TEXT'". A focused object is spoken by its name, then its description;
// a shown object by its name. That much of Orca is imitated here; the words are the game's.
// After each key comes a line "FERTIG"; the line "brett" answers "BRETT" and every cell's name
// in reading order, separated by "|", for checking what the player believes.
//   spiel_ohne_orca SEED    (needs an X display and a session bus with the accessibility bus
//                            started: Qt tells assistive technology nothing where none listens)
#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QKeySequence>
#include <QStringList>
#include <QtTest/QTest>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "anwendung.h"
#include "tdrawgrid.h"
#include "test_grundwart.h"
#include "vorlesen.h"

namespace {

QAccessible::Id gesprochenZuletzt = 0;

void Sprechen(const QString& text) {
    if (!text.isEmpty()) {
        std::printf("SPEECH OUTPUT: '%s'\n", qPrintable(text));
    }
}

// Orca speaks the object the focus reaches, once: a second event for the same object says
// nothing new.
void Hoeren(QAccessibleEvent* ereignis) {
    QAccessibleInterface* teil = ereignis->accessibleInterface();
    if (teil == nullptr) {
        return;
    }
    if (ereignis->type() == QAccessible::Focus) {
        const QAccessible::Id id = QAccessible::uniqueId(teil);
        if (id == gesprochenZuletzt) {
            return;
        }
        gesprochenZuletzt = id;
        Sprechen(teil->text(QAccessible::Name));
        Sprechen(teil->text(QAccessible::Description));
    } else if (ereignis->type() == QAccessible::ObjectShow ||
               ereignis->type() == QAccessible::Alert) {
        Sprechen(teil->text(QAccessible::Name));
    }
}

// Orca clicks at the middle of the extent its locus of focus, the object last focused, gives
// on the screen: a cell read before it changed still gives its place.
void Klicken(TDrawGrid& feld, Qt::MouseButton taste) {
    QAccessibleInterface* ort = QAccessible::accessibleInterface(gesprochenZuletzt);
    if (ort == nullptr) {
        return;
    }
    QTest::mouseClick(&feld, taste, {}, feld.mapFromGlobal(ort->rect().center()));
}

// xdotool's name of a key as Qt reads one ("ctrl+Home", "shift+w"); Qt calls Prior and Next
// by other names.
QKeySequence TasteAusName(const std::string& name) {
    QString text = QString::fromStdString(name);
    text.replace(QStringLiteral("Prior"), QStringLiteral("PgUp"));
    text.replace(QStringLiteral("Next"), QStringLiteral("PgDown"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

void Taste(QWidget& fenster, const std::string& name) {
    const QKeySequence folge = TasteAusName(name);
    if (folge.isEmpty()) {
        std::fprintf(stderr, "spiel_ohne_orca: unbekannte Taste %s\n", name.c_str());
        return;
    }
    QWidget* ziel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &fenster;
    QTest::keyClick(ziel, folge[0].key(), folge[0].keyboardModifiers());
}

// Every cell's name in reading order, as the reader would hear it there.
void BrettZeigen(const TSpiel& spiel) {
    QStringList namen;
    for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
            namen << ZellName(spiel, spalte, zeile);
        }
    }
    std::printf("BRETT %s\n", qPrintable(namen.join(QLatin1Char('|'))));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spiel_ohne_orca SEED\n");
        return 2;
    }
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    TestGrundwart fenster(std::make_unique<SeededRandom>(std::stoull(argv[1])));
    auto& feld = *fenster.findChild<TDrawGrid*>(QStringLiteral("MFeld"));
    QAccessible::installUpdateHandler(&Hoeren);
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster) || !QAccessible::isActive()) {
        std::fprintf(stderr, "spiel_ohne_orca: kein aktives Fenster oder kein Zugang\n");
        return 1;
    }
    QTest::qWait(50);
    std::printf("FERTIG\n");
    std::fflush(stdout);
    for (std::string befehl; std::getline(std::cin, befehl);) {
        if (befehl == "brett") {
            BrettZeigen(fenster.Spiel());
        } else if (befehl == "KP_Divide" || befehl == "KP_Multiply") {
            Klicken(feld, befehl == "KP_Divide" ? Qt::LeftButton : Qt::RightButton);
        } else {
            Taste(fenster, befehl);
        }
        // What the key set going (the reader's cell is reported after the focus settles).
        QTest::qWait(20);
        std::printf("FERTIG\n");
        std::fflush(stdout);
    }
    return 0;
}
