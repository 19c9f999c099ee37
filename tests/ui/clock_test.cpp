#include <QProperty>

#include "window_fixture.h"

namespace {

class Uhranzeige : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        BrettSetzen(kSpielbrett);
    }

    // Every start and stop of the clock. Qt hands a restarted timer its old id again, so only
    // this shows a restart: it stops and starts.
    int UhrWechsel() const { return wechsel_; }

private:
    int wechsel_ = 0;
    QPropertyNotifier beobachter_ = w.Uhr().bindableActive().addNotifier([this] { ++wechsel_; });
};

// The display has three digits: after 999 the count starts again at 0.
TEST_F(Uhranzeige, TickZaehltBis999UndBeginntWiederBei0) {
    struct Fall {
        int vorher;
        int nachher;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 1, "Zeit 1 s"},
        {1, 2, "Zeit 2 s"},
        {998, 999, "Zeit 999 s"},
        {999, 0, "Zeit 0 s"},
    };
    Druecken(Qt::RightButton, 9, 5);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorher);
        w.SpielAendern([&](TSpiel& spiel) { spiel.Sekunden = f.vorher; });
        Ticken();
        EXPECT_EQ(w.Spiel().Sekunden, f.nachher);
        EXPECT_EQ(Label2.text().toStdString(), f.text);
    }
}

// The timer's own tick reaches the window's handler once a press has started it.
TEST_F(Uhranzeige, LaufendeUhrZaehltDieSekunden) {
    Druecken(Qt::RightButton, 9, 5);
    ASSERT_TRUE(w.Uhr().isActive());
    for (int i = 0; i < 3; ++i) {
        Ticken();
    }
    EXPECT_EQ(w.Spiel().Sekunden, 3);
    EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 3 s"));
}

// Any press starts a stopped clock, even one that changes nothing; later presses leave the
// running clock alone, since restarting it would stretch the current second.
TEST_F(Uhranzeige, ErsterDruckStartetDieUhrSpaetereStartenSieNichtNeu) {
    Druecken(Qt::RightButton, 7, 0);
    Druecken(Qt::LeftButton, 8, 2);
    const Druck druecke[] = {
        {"links auf offene Zahl", Qt::LeftButton, ZellMitte(8, 2)},
        {"links auf Fahne", Qt::LeftButton, ZellMitte(7, 0)},
        {"rechts auf offene Zahl", Qt::RightButton, ZellMitte(8, 2)},
        {"Mitte auf verdeckte Zahl", Qt::MiddleButton, ZellMitte(8, 5)},
        {"rechts auf verdeckte Zelle", Qt::RightButton, ZellMitte(12, 5)},
    };
    for (const Druck& d : druecke) {
        SCOPED_TRACE(d.name);
        w.Uhr().stop();
        DrueckenBei(d);
        ASSERT_TRUE(w.Uhr().isActive());
        EXPECT_EQ(w.Uhr().interval(), 1000);

        const int wechsel = UhrWechsel();
        for (const Druck& danach : druecke) {
            DrueckenBei(danach);
            EXPECT_EQ(UhrWechsel(), wechsel) << "nach " << danach.name;
        }
        EXPECT_TRUE(w.Uhr().isActive());
    }
}

// "Neues Spiel" mid-game starts the count afresh but leaves the running clock running.
TEST_F(Uhranzeige, NeuesSpielMittenImSpielLaesstDieUhrLaufen) {
    Druecken(Qt::RightButton, 9, 5);
    Ticken();
    Ticken();
    ASSERT_EQ(Label2.text(), QStringLiteral("Zeit 2 s"));
    ASSERT_EQ(Label1.text(), QStringLiteral("Minen 39"));
    const int wechsel = UhrWechsel();

    NeuesSpiel();

    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 40"));
    EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 0 s"));
    EXPECT_EQ(LabelInfo.text(), QStringLiteral("Die Grundwacht beginnt!"));
    EXPECT_TRUE(w.Uhr().isActive());
    EXPECT_EQ(UhrWechsel(), wechsel);
    Ticken();
    EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 1 s"));
}

}  // namespace
