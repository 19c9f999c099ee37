#include <QRgb>
#include <algorithm>
#include <functional>
#include <vector>

#include "window_fixture.h"

namespace {

constexpr QRgb Weiss = qRgb(255, 255, 255);
constexpr QRgb Schwarz = qRgb(0, 0, 0);
constexpr QRgb Rot = qRgb(255, 0, 0);
constexpr QRgb Silber = qRgb(192, 192, 192);
constexpr QRgb Aqua = qRgb(0, 255, 255);

using Malen = FensterTest;

// The client area is 16 cells of 30 px with silver lines between them, the last line
// falling outside; a line in the wrong place shifts every cell the mouse maps to.
TEST_F(Malen, FrischesBrettZeigtZellenUndSilberneGitterlinien) {
    const QImage bild = Gemalt();
    ASSERT_EQ(bild.size(), QSize(495, 495));
    EXPECT_TRUE(BrettZeigt(bild, LauterZellen('.')));
    for (int linie = 0; linie < Seite - 1; ++linie) {
        SCOPED_TRACE(::testing::Message() << "Linie " << linie);
        const int lage = linie * Raster + 30;
        for (int i = 0; i < bild.width(); ++i) {
            ASSERT_EQ(bild.pixel(lage, i), Silber) << "senkrecht bei y = " << i;
            ASSERT_EQ(bild.pixel(i, lage), Silber) << "waagerecht bei x = " << i;
        }
    }
    // The first column and row of pixels belong to cells, not to a line.
    EXPECT_EQ(bild.pixel(0, 0), Weiss);
    EXPECT_EQ(bild.pixel(0, Raster), Weiss);
}

// A move's repaint writes only the cells that look different from what the screen shows, so
// after every kind of move the screen must show what a paint of the whole board shows.
TEST_F(Malen, BildschirmZeigtNachJedemZugDasGanzeBrett) {
    BrettSetzen(kSpielbrett);
    struct Schritt {
        const char* name;
        std::function<void()> tun;
    };
    const Schritt schritte[] = {
        {"Fahne", [this] { Druecken(Qt::RightButton, 7, 3); }},
        {"Fahne weg", [this] { Druecken(Qt::RightButton, 7, 3); }},
        {"Zahl", [this] { Druecken(Qt::LeftButton, 8, 4); }},
        {"Kaskade", [this] { Druecken(Qt::LeftButton, 0, 0); }},
        {"Neues Spiel", [this] { NeuesSpiel(); }},
        {"Brett gesetzt", [this] { BrettSetzen(kSpielbrett); }},
        {"falsche Fahne", [this] { Druecken(Qt::RightButton, 12, 1); }},
        {"Mine", [this] { Druecken(Qt::LeftButton, 7, 9); }},
        {"Auswahl",
         [this] {
             feld.setSelection({2, 2, 4, 4});
         }},
        {"Auswahl weg", [this] { feld.setSelection({}); }},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.tun();
        // A paint of a selection clears it, and that asks for one more paint.
        EreignisseAbarbeiten();
        EreignisseAbarbeiten();
        EXPECT_EQ(Bildschirm(), Gemalt());
    }
}

// After moves the screen shows exactly that client area inside the widget's frame, and all of
// it as a window started on the same board shows it: no repaint left a cell or the frame behind.
TEST_F(Malen, WidgetZeigtDasBildImRahmen) {
    BrettSetzen(kSpielbrett);
    Druecken(Qt::LeftButton, 0, 0);
    Druecken(Qt::RightButton, 7, 3);
    EreignisseAbarbeiten();
    const QImage gezeigt = Gezeigt();
    EXPECT_EQ(gezeigt.size(), QSize(499, 499));
    EXPECT_EQ(gezeigt.copy(feld.contentsRect()), Gemalt());
    EXPECT_EQ(gezeigt, FrischGezeigt());
}

// Every move that changes the board repaints before the press returns: the screen already
// shows the outcome while the events the press queued are still waiting.
TEST_F(Malen, ZugStehtSofortAufDemBildschirm) {
    BrettSetzen(kSpielbrett);
    EreignisseAbarbeiten();
    const ZellDruck druecke[] = {
        {"Fahne setzen", Qt::RightButton, 9, 5}, {"Zahl öffnen", Qt::LeftButton, 8, 4},
        {"Kaskade", Qt::MiddleButton, 0, 0},     {"Fahne nehmen", Qt::RightButton, 9, 5},
        {"Mine öffnen", Qt::LeftButton, 7, 5},
    };
    for (const ZellDruck& d : druecke) {
        SCOPED_TRACE(d.name);
        const QImage vorher = Bildschirm();
        Druecken(d);
        const QImage nachher = Bildschirm();
        EXPECT_NE(nachher, vorher);
        EXPECT_EQ(nachher, Gemalt());
    }
    NeuesSpiel();
    EXPECT_TRUE(BrettZeigt(Bildschirm(), LauterZellen('.')));
}

// Every way a cell can be drawn, each at its own place on an otherwise covered board, so a
// picture drawn at the wrong offset or spilling into a neighbour shows too.
TEST_F(Malen, JedeZellartHatIhrBild) {
    struct Fall {
        const char* name;
        int spalte, zeile;
        TZelle zelle;
        char ansicht;
        std::vector<Farbprobe> proben;
    };
    const QRgb hell = qRgb(0xC1, 0xC1, 0xC1);
    const QRgb grau = qRgb(0x80, 0x80, 0x80);
    const Fall faelle[] = {
        {"verdeckt",
         0,
         0,
         {0, false, false},
         '.',
         {{{0, 0}, Weiss}, {{15, 15}, hell}, {{29, 29}, grau}}},
        {"verdeckte Mine", 15, 15, {9, false, false}, '.', {{{15, 15}, hell}}},
        {"Fahne", 15, 0, {2, false, true}, 'F', {{{10, 9}, Rot}, {{16, 10}, Schwarz}}},
        {"Fahne auf Mine", 0, 15, {9, false, true}, 'F', {{{10, 9}, Rot}, {{16, 10}, Schwarz}}},
        {"offene Mine",
         7,
         8,
         {9, true, false},
         'm',
         {{{3, 3}, Silber}, {{15, 15}, Schwarz}, {{7, 7}, Schwarz}}},
        {"geöffnete Mine", 15, 15, {11, true, false}, 'x', {{{3, 3}, Rot}, {{15, 15}, Schwarz}}},
        {"falsche Fahne", 0, 0, {12, true, false}, '!', {{{3, 3}, Rot}, {{7, 7}, Rot}}},
        {"aufgedeckte 0", 15, 15, {0, true, false}, '0', {{{0, 0}, Silber}, {{29, 29}, Silber}}},
        {"Kaskade", 0, 0, {-1, true, false}, '-', {{{0, 0}, Aqua}, {{29, 29}, Aqua}}},
        {"1", 15, 15, {1, true, false}, '1', {}},
        {"2", 0, 15, {2, true, false}, '2', {}},
        {"3", 15, 0, {3, true, false}, '3', {}},
        {"4", 3, 9, {4, true, false}, '4', {}},
        {"5", 9, 3, {5, true, false}, '5', {}},
        {"6 unsichtbar", 6, 6, {6, true, false}, '-', {}},
        {"7", 0, 0, {7, true, false}, '7', {}},
        {"8", 15, 15, {8, true, false}, '8', {}},
        {"offen über Fahne", 4, 11, {3, true, true}, '3', {}},
        {"offene Mine über Fahne", 11, 4, {9, true, true}, 'm', {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        w.SpielAendern([&](TSpiel& spiel) {
            for (auto& spalte : spiel.Feld) {
                std::fill(spalte.begin(), spalte.end(), TZelle{});
            }
            spiel.Zelle(f.spalte, f.zeile) = f.zelle;
        });

        const QImage bild = Gemalt();
        std::string soll = LauterZellen('.');
        AnsichtBei(soll, f.spalte, f.zeile) = f.ansicht;
        EXPECT_TRUE(BrettZeigt(bild, soll));
        EXPECT_TRUE(FarbenStimmen(bild, QPoint(f.spalte * Raster, f.zeile * Raster), f.proben));
    }
}

}  // namespace
