#include <QLabel>
#include <QtTest/QTest>
#include <functional>

#include "grid_fixture.h"

namespace {

// A board of 4 x 3 cells behind a cover that a step may show or hide; the cells draw digits
// that change with each round, so that every paint of Qt's has cells to catch up on.
class UnterDemDeckel : public ::testing::Test {
protected:
    void SetUp() override {
        WieDasBrett(gitter, 4, 3);
        gitter.setOnDrawCell([this](Canvas& c, int spalte, int zeile, const QRect& r, CellState) {
            c.setFontColor(
                QColor::fromHsv((spalte * 40 + zeile * 90 + runde * 25) % 360, 255, 200));
            c.textOut(r.x() + 8, r.y() + 6, QString::number((spalte + zeile + runde) % 9 + 1));
        });
        deckel.setAutoFillBackground(true);
        QPalette rot = deckel.palette();
        rot.setColor(QPalette::Window, Qt::red);
        deckel.setPalette(rot);
        deckel.setGeometry(20, 15, 50, 40);
        deckel.hide();
        fenster.resize(gitter.sizeHint() + QSize(10, 10));
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        Abarbeiten();
    }

    QWidget fenster;
    TDrawGrid gitter{&fenster};
    QLabel deckel{&fenster};
    int runde = 0;
};

// Qt paints on its own where something changed on the screen: a resize, a part of a cell
// exposed, a widget over the board taken away. Each of these paints the region Qt asks for,
// and the screen ends as a paint of everything shows it, also where cells changed meanwhile
// and were repainted while the cover hid them. Only showing the cover paints nothing of the
// board, so the cells keep still then.
TEST_F(UnterDemDeckel, QtsEigeneMalvorgaengeZeigenWasEinGanzesBildZeigt) {
    const QRect zelle = gitter.cellRect(1, 1).translated(gitter.contentsRect().topLeft());
    struct Schritt {
        const char* name;
        std::function<void()> tun;
        bool zellenAendern = true;
    };
    const Schritt schritte[] = {
        {"größer", [&] { gitter.resize(gitter.sizeHint() + QSize(7, 5)); }},
        {"kleiner", [&] { gitter.resize(gitter.sizeHint() - QSize(20, 33)); }},
        {"wieder passend", [&] { gitter.resize(gitter.sizeHint()); }},
        {"halbe Zelle", [&] { gitter.repaint(zelle.adjusted(0, 0, -zelle.width() / 2, 0)); }},
        {"halbe Zelle, nichts geändert",
         [&] { gitter.repaint(zelle.adjusted(zelle.width() / 2, 0, 0, 0)); }, false},
        {"Zellecke", [&] { gitter.repaint(QRect(zelle.topLeft(), QSize(3, 3))); }},
        {"Streifen über Zellen und Linien",
         [&] { gitter.repaint(QRect(0, zelle.top() + 10, gitter.width(), 4)); }},
        {"Deckel gezeigt", [&] { deckel.show(); }, false},
        {"unter dem Deckel gemalt", [] {}},
        {"Deckel weg", [&] { deckel.hide(); }},
        {"Deckel und weg",
         [&] {
             deckel.show();
             deckel.raise();
             Abarbeiten();
             deckel.hide();
         }},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        // The cells change as an owner changes them: it says which.
        if (s.zellenAendern) {
            ++runde;
            gitter.repaintCells(AlleZellen(gitter));
        }
        s.tun();
        Abarbeiten();
        const QImage gezeigt = Bildschirm(fenster);
        EXPECT_EQ(gezeigt, GanzNeuGemalt(fenster));
    }
}

// Where the grid is larger than its cells, it shows its own colour beyond them.
TEST_F(UnterDemDeckel, JenseitsDerZellenDieFarbeDesGitters) {
    gitter.resize(gitter.sizeHint() + QSize(7, 5));
    Abarbeiten();
    const QImage bild = Bildschirm(fenster);
    const qreal faktor = bild.devicePixelRatio();
    const QPoint klient = gitter.contentsRect().topLeft();
    const QRect zellen = gitter.cellRect(0, 0) | gitter.cellRect(3, 2);
    for (const QPointF jenseits :
         {QPointF(zellen.right() + 4.5, 10.5), QPointF(10.5, zellen.bottom() + 3.5)}) {
        const QPoint pixel = ((jenseits + klient) * faktor).toPoint();
        EXPECT_EQ(bild.pixel(pixel), qRgb(0, 255, 255)) << pixel.x() << ", " << pixel.y();
    }
}

}  // namespace
