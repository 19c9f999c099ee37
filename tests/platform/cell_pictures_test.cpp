#include <QPainter>
#include <QtTest/QTest>

#include "grid_fixture.h"

namespace {

// A change of the grid's font.
std::function<void(TDrawGrid&)> Schrift(std::function<void(QFont&)> aendern) {
    return [aendern](TDrawGrid& gitter) {
        QFont schrift = gitter.font();
        aendern(schrift);
        gitter.setFont(schrift);
    };
}

// A 5 x 4 grid whose cells draw one of five looks: a picture with a transparent corner, a
// silver fill, a digit in a font of its own, a text in the grid's font and colour, nothing.
// The owner says which look a cell has, so the grid may copy them.
class BilderGitter {
public:
    BilderGitter() {
        WieDasBrett(gitter, 5, 4);
        bild.fill(Qt::darkGreen);
        QPainter maler(&bild);
        maler.setCompositionMode(QPainter::CompositionMode_Clear);
        maler.fillRect(0, 0, 6, 6, Qt::transparent);
        gitter.setOnDrawCell([this](Canvas& c, int spalte, int zeile, const QRect& r, CellState) {
            Zeichnen(c, Aussehen(spalte, zeile), r);
        });
        gitter.setOnCellLook([this](int spalte, int zeile) { return Aussehen(spalte, zeile); });
    }

    int Aussehen(int spalte, int zeile) const { return (spalte + zeile * 2 + runde) % 5; }

    // The grid drawn whole, frame included, at `verhaeltnis` device pixels to a logical one,
    // `versatz` logical pixels from the image's corner: at 125 % and 175 % an even offset puts
    // the client area on whole device pixels, an odd one between them.
    QImage Gerendert(qreal verhaeltnis, QPoint versatz = {}) {
        QImage gerendert(
            (QSizeF(gitter.size() + QSize(versatz.x(), versatz.y())) * verhaeltnis).toSize(),
            QImage::Format_RGB32);
        gerendert.setDevicePixelRatio(verhaeltnis);
        gerendert.fill(Qt::magenta);
        gitter.render(&gerendert, versatz);
        return gerendert;
    }

    // The same with every cell drawn by the callback.
    QImage JedeZelleGemalt(qreal verhaeltnis, QPoint versatz = {}) {
        gitter.setOnCellLook(nullptr);
        const QImage gemalt = Gerendert(verhaeltnis, versatz);
        gitter.setOnCellLook([this](int spalte, int zeile) { return Aussehen(spalte, zeile); });
        return gemalt;
    }

    TDrawGrid gitter;
    QPixmap bild{QSize(30, 30)};
    int runde = 0;

private:
    void Zeichnen(Canvas& c, int aussehen, const QRect& r) {
        switch (aussehen) {
            case 0:
                c.draw(r.x(), r.y(), bild);
                break;
            case 1:
                c.setBrushColor(QColor(192, 192, 192));
                c.fillRect(r);
                break;
            case 2:
                c.setFontColor(Qt::red);
                c.setFontName(QStringLiteral("DejaVu Sans"));
                c.setFontBold(true);
                c.setFontPixelSize(16);
                c.textOut(r.x() + 8, r.y() + 6, QStringLiteral("3"));
                break;
            case 3:
                c.textOut(r.x() + 4, r.y() + 8, QStringLiteral("ab"));
                break;
            default:
                break;
        }
    }
};

// A copied cell shows exactly the pixels the callback would paint there, lines and frame
// included, at whole and at fractional ratios, with the client area on whole device pixels and
// between them, after the looks change under the kept pictures and with a selected cell, which
// is never copied.
TEST(Zellbilder, KopiertWieGemalt) {
    BilderGitter g;
    for (const qreal verhaeltnis : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (const QPoint versatz : {QPoint(0, 0), QPoint(2, 2), QPoint(1, 3)}) {
            SCOPED_TRACE(::testing::Message() << "Verhältnis " << verhaeltnis << ", Versatz "
                                              << versatz.x() << "," << versatz.y());
            for (g.runde = 0; g.runde < 3; ++g.runde) {
                SCOPED_TRACE(::testing::Message() << "Runde " << g.runde);
                g.gitter.setSelection(g.runde == 2 ? GridRect{2, 1, 3, 1} : GridRect{});
                const QImage kopiert = g.Gerendert(verhaeltnis, versatz);
                EXPECT_EQ(kopiert, g.JedeZelleGemalt(verhaeltnis, versatz));
            }
        }
    }
}

// A move repaints the cells that changed: on the screen the copies land where they belong, at
// every scale the suite runs at.
TEST(Zellbilder, EinZugZeigtDieNeuenBilder) {
    BilderGitter g;
    g.gitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.gitter));
    Abarbeiten();
    g.runde = 1;
    g.gitter.repaintCells({{0, 0}, {4, 3}, {1, 2}, {2, 2}});
    const QImage bildschirm = Bildschirm(g.gitter);
    g.gitter.setOnCellLook(nullptr);
    // Only the repainted cells changed their look: drawn all anew, the rest is the old round's.
    const QImage erwartet = [&] {
        g.runde = 0;
        g.gitter.repaint();
        g.runde = 1;
        g.gitter.repaintCells({{0, 0}, {4, 3}, {1, 2}, {2, 2}});
        return Bildschirm(g.gitter);
    }();
    EXPECT_EQ(bildschirm, erwartet);
}

// Whatever changes a kept picture's pixels besides the look makes new ones: a kept picture
// shown after any of these changes would show the grid as it was.
TEST(Zellbilder, NeueBilderWennSichEtwasAndertAlsDasAussehen) {
    struct Fall {
        const char* name;
        std::function<void(TDrawGrid&)> aenderung;
        qreal verhaeltnis;
    };
    const Fall faelle[] = {
        {"Farbe des Gitters", [](TDrawGrid& g) { g.setColor(Qt::yellow); }, 1},
        {"Schrift des Gitters",
         [](TDrawGrid& g) {
             QFont schrift = g.font();
             schrift.setPixelSize(18);
             g.setFont(schrift);
         },
         1},
        {"Schriftfarbe",
         [](TDrawGrid& g) {
             QPalette farben = g.palette();
             farben.setColor(QPalette::WindowText, Qt::darkMagenta);
             g.setPalette(farben);
         },
         1},
        {"Zellbreite", [](TDrawGrid& g) { g.setDefaultColWidth(34); }, 1},
        {"Zellhöhe", [](TDrawGrid& g) { g.setDefaultRowHeight(26); }, 1},
        {"Familie der Schrift",
         Schrift([](QFont& s) { s.setFamily(QStringLiteral("DejaVu Serif")); }), 1},
        {"Gewicht der Schrift", Schrift([](QFont& s) { s.setBold(true); }), 1},
        {"kursive Schrift", Schrift([](QFont& s) { s.setItalic(true); }), 1},
        {"gestauchte Schrift", Schrift([](QFont& s) { s.setStretch(QFont::Condensed); }), 1},
        {"Buchstabenabstand",
         Schrift([](QFont& s) { s.setLetterSpacing(QFont::AbsoluteSpacing, 3); }), 1},
        {"Verhältnis 2", [](TDrawGrid&) {}, 2},
        {"Verhältnis 1,25", [](TDrawGrid&) {}, 1.25},
        {"Verhältnis 1,75", [](TDrawGrid&) {}, 1.75},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BilderGitter g;
        g.Gerendert(1);
        f.aenderung(g.gitter);
        g.gitter.resize(g.gitter.sizeHint());
        // In this order: drawing every cell forgets the kept pictures.
        const QImage kopiert = g.Gerendert(f.verhaeltnis);
        const QImage gemalt = g.JedeZelleGemalt(f.verhaeltnis);
        EXPECT_EQ(kopiert, gemalt);
    }
}

}  // namespace
