#include <QFontMetrics>
#include <QPainter>
#include <QtTest/QTest>

#include "grid_fixture.h"

namespace {

constexpr QRgb Silber = qRgb(192, 192, 192);

// Whatever a cell draws inside itself stays off the grid lines at every scale: a picture of a
// cell or a text in its corner, rounded to whole device pixels, must not cover the line beside
// it. Line pixels are those
// a board of empty cells shows in silver; a board of digits, fills and pictures, painted whole
// and by repaints, must show them all in silver still.
TEST(Gitterlinien, BleibenNebenZiffernUndBildernSilbern) {
    TDrawGrid leer;
    WieDasBrett(leer, 8, 4);
    leer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&leer));
    Abarbeiten();
    const QImage linienBild = GanzNeuGemalt(leer);

    QPixmap kachel(30, 30);
    kachel.fill(QColor(193, 193, 193));
    QFont fett(QStringLiteral("DejaVu Sans"));
    fett.setBold(true);
    fett.setPixelSize(16);
    int runde = 0;
    TDrawGrid brett;
    WieDasBrett(brett, 8, 4);
    brett.setOnDrawCell([&](Canvas& c, int spalte, int zeile, const QRect& r, CellState) {
        const int art = (spalte + zeile + runde) % 4;
        if (art == 0) {
            c.draw(r.x(), r.y(), kachel);
        } else if (art == 1) {
            c.setBrushColor(QColor(Silber));
            c.fillRect(r);
        } else {
            c.setFontColor(QColor::fromHsv((spalte * 45) % 360, 255, 255));
            c.setFontBold(true);
            c.setFontName(QStringLiteral("DejaVu Sans"));
            c.setFontPixelSize(16);
            const QString ziffer = QString::number(spalte % 8 + 1);
            if (art == 2) {
                c.textOut(r.x() + 8, r.y() + 6, ziffer);
            } else {
                // In the cell's bottom-right corner: logically inside, while its device pixels,
                // rounded up, may reach a pixel further.
                const QFontMetrics masse(fett);
                c.textOut(r.right() + 1 - masse.horizontalAdvance(ziffer),
                          r.bottom() + 1 - masse.height(), ziffer);
            }
        }
    });
    brett.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&brett));
    Abarbeiten();

    for (runde = 0; runde < 4; ++runde) {
        SCOPED_TRACE(::testing::Message() << "Runde " << runde);
        brett.repaintCells(AlleZellen(brett));
        Abarbeiten();
        const QImage bild = Bildschirm(brett);
        ASSERT_EQ(bild.size(), linienBild.size());
        int linienPixel = 0;
        int gedeckt = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (linienBild.pixel(x, y) == Silber) {
                    ++linienPixel;
                    gedeckt += bild.pixel(x, y) != Silber;
                }
            }
        }
        EXPECT_GT(linienPixel, 0);
        EXPECT_EQ(gedeckt, 0);
        EXPECT_EQ(bild, GanzNeuGemalt(brett));
    }
}

}  // namespace
