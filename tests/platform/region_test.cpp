#include <QPainter>
#include <QtTest/QTest>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gemalte_bereiche.h"
#include "grid_fixture.h"

namespace {

// What the grid and the one cell that draws look like at one moment.
struct Zustand {
    Zustand(Zeichnung z, GridRect a = {}, QString s = QStringLiteral("DejaVu Sans"))
        : zelle(std::move(z)), auswahl(a), schrift(std::move(s)) {}
    Zeichnung zelle;
    GridRect auswahl;
    QString schrift;
};

// Font and selection go through the grid's setters, the drawing by assignment to the variable that
// the installed callback reads, so the callback need not be set again. It asks for no repaint of
// the cell itself: a new drawing shows once the caller does.
void Anwenden(TDrawGrid& gitter, const Zustand& zustand, Zeichnung& zeichnung) {
    // Starts from the grid's present font, so the pixel size from WieDasBrett() stays and the
    // family alone changes.
    QFont schrift = gitter.font();
    schrift.setFamily(zustand.schrift);
    gitter.setFont(schrift);
    gitter.setSelection(zustand.auswahl);
    zeichnung = zustand.zelle;
}

// A 3 x 2 grid where only cell (1, 0) draws, shown as a window of its own.
class Gitter {
public:
    explicit Gitter(const Zustand& zustand) {
        WieDasBrett(gitter, 3, 2);
        gitter.setOnDrawCell([this](Canvas& c, int spalte, int zeile, const QRect& r, CellState) {
            // An empty Zeichnung stands for a cell that draws nothing; calling an empty
            // std::function would throw.
            if (spalte == 1 && zeile == 0 && zeichnung) {
                zeichnung(c, r);
            }
        });
        // Before show(), so that the first paint already has the wanted state.
        Anwenden(gitter, zustand, zeichnung);
        gitter.show();
        // EXPECT, because the ASSERT macros return from the function and do not compile in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&gitter));
        Abarbeiten();
    }

    TDrawGrid gitter;
    Zeichnung zeichnung;
};

// Sets the colour and leaves the font alone, so the digit follows the grid's font. The case that
// changes the grid's font and the test of the next cell's font both rest on this.
Zeichnung Text(QColor farbe, const QString& text) {
    return [=](Canvas& c, const QRect& r) {
        c.setFontColor(farbe);
        c.textOut(r.x() + 8, r.y() + 6, text);
    };
}

// Colour and digit are fixed, so two of these drawings differ in nothing but the font arguments.
Zeichnung TextIn(const QString& familie, int pixel, bool fett) {
    return [=](Canvas& c, const QRect& r) {
        c.setFontColor(Qt::blue);
        c.setFontName(familie);
        c.setFontPixelSize(pixel);
        c.setFontBold(fett);
        c.textOut(r.x() + 8, r.y() + 6, QStringLiteral("3"));
    };
}

Zeichnung Flaeche(QColor farbe) {
    return [=](Canvas& c, const QRect& r) {
        c.setBrushColor(farbe);
        c.fillRect(r);
    };
}

Zeichnung Bild(const QPixmap& bild) {
    return [=](Canvas& c, const QRect& r) { c.draw(r.x(), r.y(), bild); };
}

// As large as a cell of WieDasBrett(), so the picture drawn at the cell's corner fills it.
QPixmap Gefuellt(QColor farbe) {
    QPixmap bild(30, 30);
    bild.fill(farbe);
    return bild;
}

const QString Sans = QStringLiteral("DejaVu Sans");
const QString Serif = QStringLiteral("DejaVu Serif");

// A repaint of the one cell that changed shows every change of its drawing or of its
// background, repaints that cell and nothing else, and leaves the screen as a grid that never
// showed the earlier state would show the later one: no kept text may take the one for the
// other.
TEST(Bereich, JedeAenderungEinerZelleZeigtSichWieFrischGemalt) {
    const QColor silber(192, 192, 192);
    struct Fall {
        const char* name;
        Zustand vorher;
        Zustand nachher;
        bool eineZelle;  // the change repaints the cell alone
    };
    // Local to the test because the pixmaps in it need the QApplication that main() creates.
    const Fall faelle[] = {
        {"Fläche umgefärbt", {Flaeche(silber)}, {Flaeche(Qt::red)}, true},
        {"Fläche kleiner",
         {Flaeche(silber)},
         {[&](Canvas& c, const QRect& r) {
             // Of a 30 x 30 cell this fills the inner 22 x 22; the rim of 4 pixels must go back to
             // the background instead of keeping the earlier silver.
             c.setBrushColor(silber);
             c.fillRect(r.adjusted(4, 4, -4, -4));
         }},
         true},
        {"Text ersetzt",
         {Text(Qt::blue, QStringLiteral("1"))},
         {Text(Qt::blue, QStringLiteral("7"))},
         true},
        {"Text umgefärbt",
         {Text(Qt::blue, QStringLiteral("3"))},
         {Text(Qt::red, QStringLiteral("3"))},
         true},
        {"Text in anderer Schrift", {TextIn(Sans, 16, true)}, {TextIn(Serif, 16, true)}, true},
        {"Text fett", {TextIn(Sans, 16, false)}, {TextIn(Sans, 16, true)}, true},
        {"Text größer", {TextIn(Sans, 13, true)}, {TextIn(Sans, 16, true)}, true},
        {"Text auf anderem Pinsel",
         {Text(Qt::blue, QStringLiteral("3"))},
         {[](Canvas& c, const QRect& r) {
             // Text and font colour equal the earlier state, so the pictures can differ by the
             // brush behind the digit alone.
             c.setBrushColor(QColor(192, 192, 192));
             Text(Qt::blue, QStringLiteral("3"))(c, r);
         }},
         true},
        {"Bild ersetzt", {Bild(Gefuellt(Qt::darkGreen))}, {Bild(Gefuellt(Qt::darkRed))}, true},
        {"Bild wird Text",
         {Bild(Gefuellt(Qt::darkGreen))},
         {Text(Qt::blue, QStringLiteral("5"))},
         true},
        {"Text verschwindet", {Text(Qt::blue, QStringLiteral("5"))}, {Zeichnung()}, true},
        {"Auswahl gesetzt",
         {Text(Qt::blue, QStringLiteral("3"))},
         {Text(Qt::blue, QStringLiteral("3")), {1, 0, 1, 0}},
         true},
        {"Auswahl auf leerer Zelle", {Zeichnung()}, {Zeichnung(), {1, 0, 1, 0}}, true},
        {"Auswahl gelöscht",
         {Text(Qt::blue, QStringLiteral("3")), {1, 0, 1, 0}},
         {Text(Qt::blue, QStringLiteral("3"))},
         true},
        {"Schrift des Gitters gewechselt",
         {Text(Qt::blue, QStringLiteral("3"))},
         {Text(Qt::blue, QStringLiteral("3")), {}, Serif},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Gitter gitter(f.vorher);
        const QImage vorher = Bildschirm(gitter.gitter);
        // Installed after the first paint, so the region holds just what the change causes. It is
        // a child of the grid yet lives on the stack: declared after the grid, it is destroyed
        // first and leaves its parent before that would delete it.
        GemalteBereiche bereiche(gitter.gitter);
        Anwenden(gitter.gitter, f.nachher, gitter.zeichnung);
        gitter.gitter.repaintCells({QPoint(1, 0)});
        Abarbeiten();
        const QImage nachher = Bildschirm(gitter.gitter);
        if (f.eineZelle) {
            // Paint regions are in widget coordinates, cellRect() counts from the contents'
            // corner, hence the shift. Comparing for equality catches a paint that is too large as
            // well as one too small.
            const QRect zelle =
                gitter.gitter.cellRect(1, 0).translated(gitter.gitter.contentsRect().topLeft());
            EXPECT_EQ(bereiche.Bereich(), QRegion(zelle));
        }

        Gitter frisch(f.nachher);
        // Guards the case itself: if both states looked alike, the comparisons below would pass
        // without any repaint.
        EXPECT_NE(nachher, vorher);
        EXPECT_EQ(nachher, Bildschirm(frisch.gitter));
        // After the region check, since this full repaint also lands in bereiche.
        EXPECT_EQ(nachher, GanzNeuGemalt(gitter.gitter));
    }
}

// Whatever the callback sets of the font holds in its own cell only: the next cell starts in
// the grid's font again.
TEST(Bereich, JedeZelleBeginntMitDerSchriftDesGitters) {
    TDrawGrid gitter;
    WieDasBrett(gitter, 3, 1);
    bool ersteZeichnet = true;
    gitter.setOnDrawCell([&](Canvas& c, int spalte, int, const QRect& r, CellState) {
        // Captured by reference, so clearing the flag between the two images switches the first
        // cell off without a new callback.
        if (spalte == 0 && ersteZeichnet) {
            TextIn(Serif, 20, true)(c, r);
        }
        if (spalte == 1) {
            Text(Qt::blue, QStringLiteral("3"))(c, r);
        }
    });
    const QImage mitErster = gitter.paintToImage();
    ersteZeichnet = false;
    const QImage ohneErste = gitter.paintToImage();
    const qreal faktor = mitErster.devicePixelRatio();
    // copy() takes device pixels, so the logical cell is scaled and rounded: at a factor of 1.25,
    // a width of 30 gives 37.5 and becomes 38.
    const QRect zweite((QPointF(gitter.cellRect(1, 0).topLeft()) * faktor).toPoint(),
                       (QSizeF(gitter.cellRect(1, 0).size()) * faktor).toSize());
    // Just the second cell is compared; the first differs on purpose.
    EXPECT_EQ(mitErster.copy(zweite), ohneErste.copy(zweite));
}

using Zellen = std::set<std::pair<int, int>>;

// A paint draws every cell that meets the region it is handed, and no other; a cell owns the
// grid lines right of and below it, as cellAt() counts them. Strips one and two pixels wide at
// every offset across a cell and its lines, both ways, show a cell skipped where a region
// starts on its grid line or touches only its last pixels.
TEST(Bereich, MalenZeichnetJedeZelleDieDerBereichTrifft) {
    TDrawGrid gitter;
    WieDasBrett(gitter, 3, 3);
    Zellen gezeichnet;
    gitter.setOnDrawCell([&](Canvas&, int spalte, int zeile, const QRect&, CellState) {
        gezeichnet.insert({spalte, zeile});
    });
    gitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));
    Abarbeiten();

    const QRect mitte = gitter.cellRect(1, 1);
    const int raster = mitte.left();
    std::vector<std::pair<std::string, QRegion>> bereiche;
    for (int versatz = 0; versatz < raster; ++versatz) {
        for (const int breite : {1, 2}) {
            const std::string wo =
                std::to_string(breite) + " Pixel ab " + std::to_string(versatz) + " in Zelle 1";
            bereiche.emplace_back("senkrecht, " + wo,
                                  QRect(raster + versatz, mitte.top() + 10, breite, 5));
            bereiche.emplace_back("waagerecht, " + wo,
                                  QRect(mitte.left() + 10, raster + versatz, 5, breite));
        }
    }
    bereiche.emplace_back("Kreuzung der Linien",
                          QRect(mitte.bottomRight() + QPoint(1, 1), QSize(1, 1)));
    bereiche.emplace_back("zwei Zellen auseinander",
                          QRegion(gitter.cellRect(0, 0)) + QRegion(gitter.cellRect(2, 2)));
    const QPoint klient = gitter.contentsRect().topLeft();
    for (const auto& [name, bereich] : bereiche) {
        SCOPED_TRACE(name);
        GemalteBereiche bemalt(gitter);
        gezeichnet.clear();
        gitter.repaint(bereich.translated(klient));
        Zellen getroffen;
        for (const QRect& rechteck : bemalt.Bereich().translated(-klient)) {
            for (int y = rechteck.top(); y <= rechteck.bottom(); ++y) {
                for (int x = rechteck.left(); x <= rechteck.right(); ++x) {
                    const QPoint zelle = gitter.cellAt({x, y});
                    if (zelle.x() >= 0) {
                        getroffen.insert({zelle.x(), zelle.y()});
                    }
                }
            }
        }
        ASSERT_FALSE(getroffen.empty());
        EXPECT_EQ(gezeichnet, getroffen);
    }
}

// The cells an owner names as changed repaint in as few rectangles as keep every other cell
// out: a block of changed cells is one rectangle with the lines between its cells, and a row
// that did not change stays out also between two that did. Each letter of a picture is one
// block of changed cells; the cells come in any order, some twice, as owners name them.
TEST(Bereich, GeaenderteZellenMalenEinRechteckJeBlock) {
    constexpr int Spalten = 5;
    constexpr int Zeilen = 4;
    struct Fall {
        const char* name;
        std::array<std::string_view, Zeilen> bild;
    };
    const Fall faelle[] = {
        {"eine Zelle", {".....", "..a..", ".....", "....."}},
        {"eine Zeile", {".aaa.", ".....", ".....", "....."}},
        {"eine Spalte", {"..a..", "..a..", "..a..", "..a.."}},
        {"ein Block", {".....", ".aaa.", ".aaa.", "....."}},
        {"das ganze Gitter", {"aaaaa", "aaaaa", "aaaaa", "aaaaa"}},
        {"eine Zeile zwischen zwei gleichen Läufen", {".aaa.", ".....", ".bbb.", "....."}},
        {"eine Zeile über einem Block", {"a....", ".....", "b....", "b...."}},
        {"zwei Blöcke nebeneinander", {"aa.bb", "aa.bb", ".....", "....."}},
    };
    TDrawGrid gitter;
    WieDasBrett(gitter, Spalten, Zeilen);
    gitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));
    Abarbeiten();
    const QPoint klient = gitter.contentsRect().topLeft();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QList<QPoint> geaendert;
        std::map<char, GridRect> bloecke;
        for (int zeile = Zeilen - 1; zeile >= 0; --zeile) {
            for (int spalte = Spalten - 1; spalte >= 0; --spalte) {
                const char block =
                    f.bild.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
                if (block == '.') {
                    continue;
                }
                geaendert << QPoint(spalte, zeile) << QPoint(spalte, zeile);
                const auto [neu, _] = bloecke.try_emplace(block, spalte, zeile, spalte, zeile);
                GridRect& b = neu->second;
                b = {std::min(b.left, spalte), std::min(b.top, zeile), std::max(b.right, spalte),
                     std::max(b.bottom, zeile)};
            }
        }
        QRegion soll;
        for (const auto& [_, b] : bloecke) {
            soll += gitter.cellRect(b.left, b.top) | gitter.cellRect(b.right, b.bottom);
        }

        GemalteBereiche bemalt(gitter);
        gitter.repaintCells(geaendert);
        EXPECT_EQ(bemalt.Bereich(), soll.translated(klient));
    }
}

}  // namespace
