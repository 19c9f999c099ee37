#include <QProcess>
#include <QStringList>

#include "window_fixture.h"

namespace {

// Input that reaches the game the way a player's does: synthesised in the X server and
// delivered to the focused window.
class EchtesFenster : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        BrettSetzen(kSpielbrett);
    }

    static void Xdotool(const QStringList& argumente) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), argumente);
        ASSERT_TRUE(xdotool.waitForFinished(10'000)) << "xdotool hängt";
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    }

    // Moves the pointer onto the cell, then runs the button actions there, e.g.
    // {"mousedown", "1"} or {"click", "3"}.
    void Maus(int spalte, int zeile, const QStringList& tasten) {
        const QPoint punkt = feld.mapToGlobal(ZellMitte(spalte, zeile));
        // No --sync: it waits for a motion, and there is none when the pointer is there already.
        Xdotool(QStringList{QStringLiteral("mousemove"), QString::number(punkt.x()),
                            QString::number(punkt.y())} +
                tasten);
    }

    bool AllesVerdeckt() const {
        for (int zeile = 0; zeile < Seite; ++zeile) {
            for (int spalte = 0; spalte < Seite; ++spalte) {
                const TZelle& z = w.Spiel().Zelle(spalte, zeile);
                if (z.Offen || z.Markiert) {
                    return false;
                }
            }
        }
        return true;
    }
};

// Alt+N is "Neues Spiel" from the keyboard. In the middle of a game it deals afresh and sets
// the texts back, but the running clock goes on in its rhythm and counts the new game's
// first second without another press.
TEST_F(EchtesFenster, AltNGibtNeuUndDieUhrLaeuftWeiter) {
    Maus(0, 0, {QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.Spiel().Zelle(0, 0).Offen; }, 5'000));
    ASSERT_TRUE(w.Uhr().isActive());
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.Spiel().Sekunden >= 1; }, 3'000));

    Xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return AllesVerdeckt(); }, 5'000));
    EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 0 s"));
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 40"));
    EXPECT_EQ(LabelInfo.text(), QStringLiteral("Die Grundwacht beginnt!"));
    EXPECT_TRUE(w.Uhr().isActive());

    // The next tick comes within a second; the limit only keeps a loaded machine from failing.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return Label2.text() == QStringLiteral("Zeit 1 s"); }, 5'000));
    EXPECT_TRUE(AllesVerdeckt());
}

// Holding one button on an open number and pressing another opens nothing round it.
TEST_F(EchtesFenster, ZweiteTasteAufOffenerZahlOeffnetNichts) {
    Maus(8, 2, {QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.Spiel().Zelle(8, 2).Offen; }, 5'000));
    const FensterStand vorher = Stand();

    Maus(8, 2,
         {QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousedown"),
          QStringLiteral("3"), QStringLiteral("mouseup"), QStringLiteral("3"),
          QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(300);
    EXPECT_EQ(Stand(), vorher);
}

}  // namespace
