#include <QtTest/QTest>
#include <set>
#include <utility>

#include "grid_fixture.h"

namespace {

constexpr QRgb Aqua = qRgb(0, 255, 255);

// Where a cell starts on the device, read from a board of empty cells: the first aqua pixel
// row and column, walking up and left from a pixel inside the cell.
QPoint ErstesGeraetepixel(const QImage& leer, QPoint innen) {
    QPoint erstes = innen;
    while (erstes.y() > 0 && leer.pixel(erstes.x(), erstes.y() - 1) == Aqua) {
        erstes.ry() -= 1;
    }
    while (erstes.x() > 0 && leer.pixel(erstes.x() - 1, erstes.y()) == Aqua) {
        erstes.rx() -= 1;
    }
    return erstes;
}

// The first row and column of a cell's device pixels that are not aqua, from its first pixel.
QPoint ErsteTinte(const QImage& bild, QPoint erstes, int breite, int hoehe) {
    QPoint tinte(breite, hoehe);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            if (bild.pixel(erstes.x() + x, erstes.y() + y) != Aqua) {
                tinte.setX(std::min(tinte.x(), x));
                tinte.setY(std::min(tinte.y(), y));
            }
        }
    }
    return tinte;
}

// A digit lands on the device pixels at the same distance from its cell's first device row
// and column in every cell. At 125 % and 175 % the cells start at a different fraction of a
// device pixel from row to row, and so does the digit's logical corner: rounded each on its
// own, the digits of some rows sat a pixel higher than the rest. The board stands at an odd
// place in its window, so that its own corner falls between device pixels too. A digit at the
// cell's corner shows where its ink starts, so the offset of the digit's place is measured
// too.
TEST(Ziffernlage, JedeZifferSitztGleichInIhrerZelle) {
    QWidget fenster;
    TDrawGrid gitter(&fenster);
    WieDasBrett(gitter, 16, 16);
    gitter.move(5, 7);
    fenster.resize(gitter.geometry().bottomRight().x() + 6, gitter.geometry().bottom() + 6);
    QPoint ziffer(-1, -1);
    gitter.setOnDrawCell([&](Canvas& c, int, int, const QRect& r, CellState) {
        if (ziffer.x() >= 0) {
            c.setFontColor(Qt::blue);
            c.setFontName(QStringLiteral("DejaVu Sans"));
            c.setFontBold(true);
            c.setFontPixelSize(16);
            c.textOut(r.x() + ziffer.x(), r.y() + ziffer.y(), QStringLiteral("1"));
        }
    });
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    Abarbeiten();
    const QImage leer = GanzNeuGemalt(fenster);
    const qreal faktor = leer.devicePixelRatio();
    // Less than a cell's device size, whichever way it rounds.
    const int breite = static_cast<int>(gitter.defaultColWidth() * faktor) - 1;
    const int hoehe = static_cast<int>(gitter.defaultRowHeight() * faktor) - 1;
    // Where the ink of every cell's digit starts, from the cell's first device pixel.
    const auto abstaende = [&](QPoint ecke) {
        ziffer = ecke;
        const QImage bild = GanzNeuGemalt(fenster);
        std::set<std::pair<int, int>> gefunden;
        for (int zeile = 0; zeile < gitter.rowCount(); ++zeile) {
            for (int spalte = 0; spalte < gitter.colCount(); ++spalte) {
                const QPoint mitte =
                    gitter.mapTo(&fenster, gitter.contentsRect().topLeft() +
                                               gitter.cellRect(spalte, zeile).center());
                const QPoint erstes = ErstesGeraetepixel(leer, (QPointF(mitte) * faktor).toPoint());
                const QPoint tinte = ErsteTinte(bild, erstes, breite, hoehe);
                SCOPED_TRACE(::testing::Message() << "Zeile " << zeile << ", Spalte " << spalte);
                EXPECT_LT(tinte.y(), hoehe) << "keine Ziffer";
                gefunden.insert({tinte.x(), tinte.y()});
            }
        }
        return gefunden;
    };

    const auto inDerEcke = abstaende({0, 0});
    const auto anIhremPlatz = abstaende({8, 6});
    ASSERT_EQ(inDerEcke.size(), 1U);
    ASSERT_EQ(anIhremPlatz.size(), 1U);
    // The digit's logical offset rounds to the nearest device pixel: at 125 % its 6 pixels
    // down are 7.5 device pixels, and 8 of them.
    const QPoint verschoben(anIhremPlatz.begin()->first - inDerEcke.begin()->first,
                            anIhremPlatz.begin()->second - inDerEcke.begin()->second);
    EXPECT_EQ(verschoben, (QPointF(8, 6) * faktor).toPoint());
}

}  // namespace
