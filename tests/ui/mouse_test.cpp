#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <functional>

#include "window_fixture.h"

namespace {

class Maus : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        BrettSetzen(kSpielbrett);
    }
};

// No mine on the cells the points below hit, so a left press never ends the game.
constexpr const char* kMinenInDerMitte = R"(
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ................
    ****************
    ****************
    ................
    ********........
    ................
    ................
    ................
)";

// Which cell a point belongs to decides every move: a grid line counts to the cell left of
// or above it. The sunken frame, where the missing line after the last cell would lie too, is
// no part of the board: a press there is no press at all, it neither starts the clock nor
// empties the selection. Every press on the board empties the selection first.
TEST_F(Maus, DruckTrifftDieZelleUnterDemPunkt) {
    struct Fall {
        const char* name;
        QPoint widget;
        QPoint zelle;  // (-1, -1): off the cells
    };
    const QPoint keine(-1, -1);
    const Fall faelle[] = {
        {"Mitte von (0, 0)", AusKlient({15, 15}), {0, 0}},
        {"erstes Pixel von (0, 0)", AusKlient({0, 0}), {0, 0}},
        {"letztes Pixel von (0, 0)", AusKlient({29, 29}), {0, 0}},
        {"Linie rechts von (0, 0)", AusKlient({30, 10}), {0, 0}},
        {"Linie unter (0, 0)", AusKlient({10, 30}), {0, 0}},
        {"Kreuzung rechts unter (4, 6)", AusKlient({4 * Raster + 30, 6 * Raster + 30}), {4, 6}},
        {"erstes Pixel von (5, 7)", AusKlient({5 * Raster, 7 * Raster}), {5, 7}},
        {"letzte Spalte", AusKlient({494, 200}), {15, 6}},
        {"letztes Pixel von (15, 15)", AusKlient({494, 494}), {15, 15}},
        {"Rahmen oben links", {1, 0}, keine},
        {"Rahmen innen oben links", {1, 1}, keine},
        {"Rahmen links", {0, 250}, keine},
        {"Rahmen oben", {250, 1}, keine},
        {"hinter der letzten Spalte", AusKlient({495, 100}), keine},
        {"unter der letzten Zeile", AusKlient({100, 495}), keine},
        {"Rahmen unten rechts", {498, 498}, keine},
    };
    for (const Qt::MouseButton taste : {Qt::RightButton, Qt::LeftButton}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(::testing::Message()
                         << f.name << (taste == Qt::LeftButton ? ", links" : ", rechts"));
            Neuanfang(kMinenInDerMitte);
            w.Uhr().stop();
            feld.setSelection({2, 2, 3, 3});
            const FensterStand vorher = Stand();

            DrueckenBei(taste, f.widget);

            if (f.zelle == keine) {
                EXPECT_FALSE(w.Uhr().isActive());
                EXPECT_EQ(Stand(), vorher);
                continue;
            }
            EXPECT_TRUE(w.Uhr().isActive());
            EXPECT_EQ(feld.selection(), GridRect{});
            if (taste == Qt::RightButton) {
                std::string bild = vorher.spiel.bild;
                char& zeichen = AnsichtBei(bild, f.zelle.x(), f.zelle.y());
                zeichen = zeichen == '*' ? 'F' : 'f';
                EXPECT_EQ(BildAusBrett(w.Spiel()), bild);
            } else {
                EXPECT_TRUE(w.Spiel().Zelle(f.zelle.x(), f.zelle.y()).Offen);
            }
        }
    }
}

// Under fractional scaling a press lands between pixels; the pixel it lies in is the one it
// floors to. Rounding would hand a grid line's right half to the next cell and a frame pixel
// next to the board to its first cell.
TEST_F(Maus, BruchteiligePositionGehoertZumPixelDarunter) {
    struct Fall {
        const char* name;
        QPointF klient;
        QPoint zelle;  // (-1, -1): on the frame, no press
    };
    const Fall faelle[] = {
        {"Linie rechts von (0, 0), rechte Hälfte", {30.7, 10.0}, {0, 0}},
        {"Linie unter (3, 2), untere Hälfte", {3 * 31 + 5.0, 2 * 31 + 30.6}, {3, 2}},
        {"letztes Pixel von (0, 0)", {29.9, 29.9}, {0, 0}},
        {"Rahmen links neben (0, 4)", {-0.4, 4 * 31 + 5.0}, {-1, -1}},
        {"Rahmen über (6, 0)", {6 * 31 + 5.0, -0.3}, {-1, -1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neuanfang(kMinenInDerMitte);
        w.Uhr().stop();
        const std::string vorher = BildAusBrett(w.Spiel());
        const QPointF punkt = f.klient + QPointF(feld.contentsRect().topLeft());
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, feld.mapToGlobal(punkt), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&feld, &druck);

        std::string soll = vorher;
        if (f.zelle.x() >= 0) {
            AnsichtBei(soll, f.zelle.x(), f.zelle.y()) = 'f';
        }
        EXPECT_EQ(BildAusBrett(w.Spiel()), soll);
        EXPECT_EQ(w.Uhr().isActive(), f.zelle.x() >= 0);
    }
}

// Holding one button on an open number and pressing another opens none of its neighbours:
// each press is a move of its own, and on an open number every move is ignored.
TEST_F(Maus, ZweiteTasteAufOffenerZahlOeffnetNichts) {
    struct Fall {
        const char* name;
        Qt::MouseButton gehalten;
        Qt::MouseButton dazu;
    };
    const Fall faelle[] = {
        {"links, dann rechts", Qt::LeftButton, Qt::RightButton},
        {"rechts, dann links", Qt::RightButton, Qt::LeftButton},
        {"links, dann Mitte", Qt::LeftButton, Qt::MiddleButton},
        {"Mitte, dann rechts", Qt::MiddleButton, Qt::RightButton},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neuanfang(kSpielbrett);
        // (8, 2) shows 3 and has the empty (9, 1) to (9, 3) beside it: any opening of its
        // neighbours would cascade over the right half.
        Druecken(Qt::LeftButton, 8, 2);
        const FensterStand vorher = Stand();
        const QPoint zahl = ZellMitte(8, 2);

        QTest::mousePress(&feld, f.gehalten, {}, zahl);
        QTest::mousePress(&feld, f.dazu, {}, zahl);
        QTest::mouseRelease(&feld, f.dazu, {}, zahl);
        QTest::mouseRelease(&feld, f.gehalten, {}, zahl);
        EreignisseAbarbeiten();

        EXPECT_EQ(Stand(), vorher);
    }
}

// Shift, Ctrl and Alt change nothing about a press, and the middle button opens as the left
// one does: only the right button flags.
TEST_F(Maus, TastenUndUmschalterWirkenWieVorgesehen) {
    const Qt::KeyboardModifiers umschalter[] = {
        Qt::NoModifier,
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::AltModifier,
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
    };
    struct Fall {
        const char* name;
        Qt::MouseButton taste;
        char zeichen;
        const char* minen;
    };
    const Fall faelle[] = {
        {"links", Qt::LeftButton, '3', "Minen 40"},
        {"Mitte", Qt::MiddleButton, '3', "Minen 40"},
        {"rechts", Qt::RightButton, 'f', "Minen 39"},
    };
    for (const Fall& f : faelle) {
        for (const Qt::KeyboardModifiers mods : umschalter) {
            SCOPED_TRACE(::testing::Message() << f.name << ", Umschalter " << mods.toInt());
            Neuanfang(kSpielbrett);
            std::string bild = BildAusBrett(w.Spiel());
            AnsichtBei(bild, 8, 4) = f.zeichen;

            Druecken(f.taste, 8, 4, mods);

            EXPECT_EQ(BildAusBrett(w.Spiel()), bild);
            EXPECT_EQ(Label1.text().toStdString(), f.minen);
        }
    }
}

// A move the rules ignore leaves the board alone and costs no repaint; the moves that do
// something repaint at once, before the press returns.
TEST_F(Maus, IgnorierteZuegeAendernUndMalenNichts) {
    Druecken(Qt::RightButton, 9, 1);
    Druecken(Qt::LeftButton, 8, 2);
    struct Fall {
        Druck druck;
        bool geaendert;
    };
    const Fall faelle[] = {
        {{"links auf Fahne", Qt::LeftButton, ZellMitte(9, 1)}, false},
        {{"Mitte auf Fahne", Qt::MiddleButton, ZellMitte(9, 1)}, false},
        {{"rechts auf offene Zahl", Qt::RightButton, ZellMitte(8, 2)}, false},
        {{"auf den Rahmen", Qt::LeftButton, {1, 100}}, false},
        {{"rechts auf verdeckte Zelle", Qt::RightButton, ZellMitte(9, 5)}, true},
        {{"links auf verdeckte Zahl", Qt::LeftButton, ZellMitte(8, 6)}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.druck.name);
        EreignisseAbarbeiten();
        const FensterStand vorher = Stand();
        int gemalt = 0;
        {
            EreignisZaehler malen(&feld, QEvent::Paint);
            QTest::mousePress(&feld, f.druck.taste, {}, f.druck.widget);
            gemalt = malen.Anzahl();
        }
        QTest::mouseRelease(&feld, f.druck.taste, {}, f.druck.widget);
        if (f.geaendert) {
            EXPECT_NE(Stand(), vorher);
            EXPECT_GE(gemalt, 1);
        } else {
            EXPECT_EQ(Stand(), vorher);
            EXPECT_EQ(gemalt, 0);
        }
    }
}

// Only presses of the three buttons are moves: the wheel, keys, moving the mouse with or
// without a button held, a lone release and the extra buttons change nothing.
TEST_F(Maus, AndereEingabenAendernNichts) {
    struct Fall {
        const char* name;
        std::function<void()> eingabe;
        bool startetUhr;
    };
    const Fall faelle[] = {
        {"Mausrad",
         [this] {
             for (const int dreh : {120, -120}) {
                 QWheelEvent rad(ZellMitte(8, 4), feld.mapToGlobal(ZellMitte(8, 4)), {}, {0, dreh},
                                 Qt::NoButton, {}, Qt::NoScrollPhase, false);
                 QCoreApplication::sendEvent(&feld, &rad);
             }
         },
         false},
        {"Tasten",
         [this] {
             feld.setFocus();
             for (const Qt::Key taste : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down,
                                         Qt::Key_Right, Qt::Key_F2, Qt::Key_Delete}) {
                 QTest::keyClick(&feld, taste);
             }
         },
         false},
        {"Bewegen ohne Taste",
         [this] {
             QTest::mouseMove(&feld, ZellMitte(8, 4));
             QTest::mouseMove(&feld, ZellMitte(9, 5));
         },
         false},
        {"Loslassen über Zellen",
         [this] {
             QTest::mouseRelease(&feld, Qt::LeftButton, {}, ZellMitte(8, 4));
             QTest::mouseRelease(&feld, Qt::RightButton, {}, ZellMitte(9, 5));
         },
         false},
        {"Zusatztasten",
         [this] {
             QTest::mouseClick(&feld, Qt::BackButton, {}, ZellMitte(8, 4));
             QTest::mouseClick(&feld, Qt::ForwardButton, {}, ZellMitte(9, 5));
         },
         false},
        // Pressed on the frame, where a press does nothing, then dragged over the cells.
        {"Bewegen mit gedrückter Taste",
         [this] {
             QTest::mousePress(&feld, Qt::LeftButton, {}, {1, 1});
             QTest::mouseMove(&feld, ZellMitte(8, 4));
             QTest::mouseMove(&feld, ZellMitte(0, 0));
             QTest::mouseRelease(&feld, Qt::LeftButton, {}, ZellMitte(0, 0));
             QTest::mousePress(&feld, Qt::RightButton, {}, {1, 1});
             QTest::mouseMove(&feld, ZellMitte(9, 5));
             QTest::mouseRelease(&feld, Qt::RightButton, {}, ZellMitte(9, 5));
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neuanfang(kSpielbrett);
        w.Uhr().stop();
        const FensterStand vorher = Stand();
        f.eingabe();
        EreignisseAbarbeiten();
        EXPECT_EQ(Stand(), vorher);
        EXPECT_EQ(w.Uhr().isActive(), f.startetUhr);
    }
}

}  // namespace
