#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <climits>
#include <functional>

#include "errorguard.h"
#include "window_fixture.h"

namespace {

// These tests provoke errors on purpose and take the reports out of the list themselves.
class Fehlerwache : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        BrettSetzen(kSpielbrett);
    }

    // Only columns 0..7 are left: the window still believes in 16, so the right half throws.
    // A press queues a repaint, so the board must be whole again before events run.
    void BrettKappen() { w.SpielUngezeigt().Feld.resize(8); }
    void BrettHeilen() { w.SpielUngezeigt().Feld = BrettAusBild(kSpielbrett).Feld; }

    QStringList Abholen() {
        EreignisseAbarbeiten();
        return std::exchange(GemeldeteFehler(), {});
    }
};

// A handler that throws must not take the program down: the guard reports the message after
// the event, and the next event is handled as if nothing had happened.
TEST_F(Fehlerwache, FehlerImHandlerWirdGemeldetUndDasNaechsteEreignisLaeuft) {
    struct Fall {
        const char* name;
        std::function<void()> ausloesen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Druck links",
         [this] {
             BrettKappen();
             Druecken(Qt::LeftButton, 10, 3);
             BrettHeilen();
         },
         "Zelle (10, 3) liegt außerhalb des Feldes mit 8 Spalten und 16 Zeilen"},
        {"Druck rechts",
         [this] {
             BrettKappen();
             Druecken(Qt::RightButton, 12, 4);
             BrettHeilen();
         },
         "Zelle (12, 4) liegt außerhalb des Feldes mit 8 Spalten und 16 Zeilen"},
        {"Uhr",
         [this] {
             w.SpielAendern([](TSpiel& spiel) { spiel.Sekunden = INT_MAX; });
             Ticken();
             w.SpielAendern([](TSpiel& spiel) { spiel.Sekunden = 0; });
         },
         "Zählerüberlauf: Sekunden 2147483647 + 1"},
        {"Neues Spiel",
         [this] {
             w.SpielAendern([](TSpiel& spiel) { spiel.MinenZahl = 300; });
             NeuesSpiel();
             w.SpielAendern([](TSpiel& spiel) { spiel.MinenZahl = 40; });
         },
         "300 Minen passen nicht auf 256 Zellen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.ausloesen();
        EXPECT_EQ(Abholen(), QStringList{QString::fromUtf8(f.meldung)});

        const int sekunden = w.Spiel().Sekunden;
        Ticken();
        EXPECT_EQ(w.Spiel().Sekunden, sekunden + 1);
        Druecken(Qt::RightButton, 9, 0);
        EXPECT_TRUE(w.Spiel().Zelle(9, 0).Markiert);
        Druecken(Qt::RightButton, 9, 0);
        EXPECT_FALSE(w.Spiel().Zelle(9, 0).Markiert);
        EXPECT_EQ(Label1.text(), QStringLiteral("Minen 40"));
        EXPECT_TRUE(Abholen().isEmpty());
    }
}

// Each cell is drawn under its own guard: the cells that fail are reported one by one and
// keep the grid's colour, while every other cell is drawn as usual.
TEST_F(Fehlerwache, ZelleDieNichtGezeichnetWerdenKannHaeltDieAnderenNichtAuf) {
    BrettKappen();
    const QImage bild = Gemalt();
    BrettHeilen();
    const QStringList meldungen = Abholen();
    EXPECT_EQ(meldungen.size(), 8 * Seite);
    EXPECT_TRUE(meldungen.contains(
        QStringLiteral("Zelle (15, 15) liegt außerhalb des Feldes mit 8 Spalten und 16 Zeilen")));

    std::string soll = LauterZellen('.');
    for (int zeile = 0; zeile < Seite; ++zeile) {
        for (int spalte = 8; spalte < Seite; ++spalte) {
            AnsichtBei(soll, spalte, zeile) = '-';
        }
    }
    EXPECT_TRUE(BrettZeigt(bild, soll));
}

// One failure repeated before the message could be shown is shown once, not stacked; once
// shown, the same failure is reported again.
TEST_F(Fehlerwache, GleicheMeldungWirdNichtGestapelt) {
    BrettKappen();
    Druecken(Qt::RightButton, 12, 4);
    Druecken(Qt::RightButton, 12, 4);
    Druecken(Qt::RightButton, 13, 4);
    BrettHeilen();
    EXPECT_EQ(Abholen().size(), 2);
    BrettKappen();
    Druecken(Qt::RightButton, 12, 4);
    BrettHeilen();
    EXPECT_EQ(Abholen().size(), 1);
}

// Without a reporter of its own the program shows the message in a box and goes on once
// the player closes it.
TEST_F(Fehlerwache, OhneEigeneMeldestelleErscheintEinMeldungsfenster) {
    struct MeldestelleZurueck {
        ~MeldestelleZurueck() { errorguard::setReporter(FehlerMerken); }
    } zurueck;
    errorguard::setReporter({});

    QString gesehen;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QTimer schliesser;
    schliesser.setInterval(10);
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            gesehen = box->text();
            symbol = box->icon();
            box->done(QMessageBox::Ok);
        }
    });
    schliesser.start();

    BrettKappen();
    Druecken(Qt::RightButton, 12, 4);
    BrettHeilen();
    // Bounded only so a box that never opens fails instead of hanging.
    for (int runde = 0; runde < 3000 && gesehen.isEmpty(); ++runde) {
        QTest::qWait(10);
    }
    schliesser.stop();
    EXPECT_EQ(gesehen, QStringLiteral(
                           "Zelle (12, 4) liegt außerhalb des Feldes mit 8 Spalten und 16 Zeilen"));
    EXPECT_EQ(symbol, QMessageBox::Critical);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    Druecken(Qt::RightButton, 12, 4);
    EXPECT_TRUE(w.Spiel().Zelle(12, 4).Markiert);
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 39"));
}

}  // namespace
