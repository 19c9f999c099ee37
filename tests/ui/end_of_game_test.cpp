#include <QPoint>
#include <vector>

#include "window_fixture.h"

namespace {

constexpr const char* kNachDemSieg = R"(
    ------2F20000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F30000000
    ------3F31233332
    ------3F32FFFFFF
    ------3F33FFFFFF
    ------3F33FFFFFF
    ------2F22FFFFFF
)";

class Spielende : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        BrettSetzen(kSpielbrett);
    }

    void Ticks(int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            Ticken();
        }
    }

    // The finished board stays on view, painted as an enabled one, as a window started on it
    // shows it, but takes no presses, and none of them restarts the clock: the count shown is
    // the player's time.
    void NimmtKeineDrueckeMehr() {
        const Druck druecke[] = {
            {"rechts auf offene Mine", Qt::RightButton, ZellMitte(10, 13)},
            {"rechts auf Fahne", Qt::RightButton, ZellMitte(7, 0)},
            {"links auf Fahne", Qt::LeftButton, ZellMitte(7, 0)},
            {"Mitte auf Zahl", Qt::MiddleButton, ZellMitte(8, 12)},
            {"links auf Leeres", Qt::LeftButton, ZellMitte(12, 5)},
            {"Rahmen", Qt::LeftButton, {1, 100}},
        };
        const FensterStand vorher = Stand();
        for (const Druck& d : druecke) {
            SCOPED_TRACE(d.name);
            DrueckenBei(d);
            EXPECT_EQ(Stand(), vorher);
            EXPECT_FALSE(w.Uhr().isActive());
        }
        EXPECT_EQ(Gezeigt(), FrischGezeigt());
    }
};

// Opening a mine ends the game at once: every mine and every wrong flag shows, the counters
// keep what they showed, the clock stops, and the board takes no more presses.
TEST_F(Spielende, MineOeffnenVerliertUndDecktAllesAuf) {
    Druecken(Qt::LeftButton, 0, 0);
    Ticks(3);
    Druecken(Qt::RightButton, 7, 0);
    Druecken(Qt::RightButton, 12, 3);
    Druecken(Qt::MiddleButton, 7, 5);

    EXPECT_TRUE(w.Spiel().Verloren);
    EXPECT_EQ(LabelInfo.text(), QStringLiteral("Leider verloren!"));
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 38"));
    EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 3 s"));
    EXPECT_EQ(w.Spiel().Sekunden, 3);
    EXPECT_FALSE(NimmtDrueckeAn());
    EXPECT_FALSE(w.Uhr().isActive());
    EXPECT_TRUE(BrettZeigt(Gemalt(), R"(
        ------2F20000000
        ------3m30000000
        ------3m30000000
        ------3m3000!000
        ------3m30000000
        ------3x30000000
        ------3m30000000
        ------3m30000000
        ------3m30000000
        ------3m30000000
        ------3m30000000
        ------3m31233332
        ------3m32mmmmmm
        ------3m33mmmmmm
        ------3m33mmmmmm
        ------2m22mmmmmm
    )"));
    NimmtKeineDrueckeMehr();
}

// The flag on the 40th mine wins when no other flag stands: the rest of the board opens
// under the flags, the clock stops with the player's time and the board is closed.
TEST_F(Spielende, LetzteRichtigeFahneGewinnt) {
    Druecken(Qt::LeftButton, 0, 0);
    Ticks(5);
    const std::vector<QPoint> minen = Minen();
    ASSERT_EQ(minen.size(), 40u);
    for (const QPoint& m : minen) {
        ASSERT_EQ(LabelInfo.text(), QStringLiteral("Die Grundwacht beginnt!"));
        ASSERT_TRUE(NimmtDrueckeAn());
        Druecken(Qt::RightButton, m.x(), m.y());
    }

    EXPECT_EQ(LabelInfo.text(), QStringLiteral("Gewonnen! Alle Minen gefunden."));
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 0"));
    EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 5 s"));
    EXPECT_FALSE(w.Spiel().Verloren);
    EXPECT_FALSE(NimmtDrueckeAn());
    EXPECT_FALSE(w.Uhr().isActive());
    EXPECT_TRUE(BrettZeigt(Gemalt(), kNachDemSieg));
    NimmtKeineDrueckeMehr();
}

// With every mine flagged plus one wrong flag the game goes on; a cascade that takes the
// wrong flag back leaves exactly the mines flagged, and that wins as a removed flag would.
TEST_F(Spielende, KaskadeDieDieLetzteFalscheFahneNimmtGewinnt) {
    Druecken(Qt::RightButton, 3, 3);
    for (const QPoint& m : Minen()) {
        Druecken(Qt::RightButton, m.x(), m.y());
    }
    ASSERT_EQ(LabelInfo.text(), QStringLiteral("Die Grundwacht beginnt!"));
    ASSERT_EQ(Label1.text(), QStringLiteral("Minen 0"));
    ASSERT_TRUE(NimmtDrueckeAn());

    Druecken(Qt::LeftButton, 0, 0);

    EXPECT_EQ(LabelInfo.text(), QStringLiteral("Gewonnen! Alle Minen gefunden."));
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 0"));
    EXPECT_FALSE(NimmtDrueckeAn());
    EXPECT_FALSE(w.Uhr().isActive());
    EXPECT_TRUE(BrettZeigt(Gemalt(), kNachDemSieg));
    NimmtKeineDrueckeMehr();
}

}  // namespace
