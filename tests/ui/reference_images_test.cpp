#include <QDir>
#include <QFile>
#include <QImage>
#include <set>

#include "window_fixture.h"

namespace {

// Whole-board paints, frame included, checked against images reviewed once and kept with the
// tests. Any change to how a cell, a line or the frame is painted shows here pixel for pixel,
// so painting can be reworked for speed without moving a single pixel. Run the tests with
// GRUNDWACHT_REFERENZ_SCHREIBEN=1 to write the images anew, then look at them before keeping.
class Referenzbilder : public FensterTest {
protected:
    ::testing::AssertionResult WieReferenz(const char* name) {
        const QImage bild = feld.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString pfad = QStringLiteral(GRUNDWACHT_REFERENZ "/%1.png").arg(name);
        if (qEnvironmentVariableIsSet("GRUNDWACHT_REFERENZ_SCHREIBEN")) {
            bild.save(pfad);
        }
        const QImage referenz = QImage(pfad).convertToFormat(QImage::Format_RGB32);
        if (referenz.isNull()) {
            return ::testing::AssertionFailure() << "kein Referenzbild " << pfad.toStdString();
        }
        if (bild.size() != referenz.size()) {
            return ::testing::AssertionFailure()
                   << name << ": Größe " << bild.width() << "x" << bild.height() << " statt "
                   << referenz.width() << "x" << referenz.height();
        }
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) != referenz.pixel(x, y)) {
                    return ::testing::AssertionFailure()
                           << name << ": Pixel (" << x << ", " << y << ") ist "
                           << QColor(bild.pixel(x, y)).name().toStdString() << " statt "
                           << QColor(referenz.pixel(x, y)).name().toStdString();
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// Every neighbour count from 1 to 8 occurs, some of them twice, next to covered cells,
// flags and mines.
constexpr const char* kAlleZahlen = R"(
    ***.....*...***.
    *.*....*.*..*.*.
    ***.....*....*..
    ................
    .**......*......
    *.*.....*.*.....
    ***......*......
    ................
    ..........**....
    .*.*......*.*...
    ..*.......***...
    ................
    ...........*....
    ...........*....
    ................
    ................
)";

TEST_F(Referenzbilder, FrischesBrett) {
    BrettSetzen(kSpielbrett);
    EXPECT_TRUE(WieReferenz("frisch"));
}

// Open digits of every count, open empties both ways (cascade aqua, silver), flags, covered.
TEST_F(Referenzbilder, JedeZahlUndJedeZelle) {
    BrettSetzen(kAlleZahlen);
    std::set<int> zahlen;
    w.SpielAendern([&](TSpiel& spiel) {
        for (int zeile = 0; zeile < Seite; ++zeile) {
            for (int spalte = 0; spalte < Seite; ++spalte) {
                TZelle& zelle = spiel.Zelle(spalte, zeile);
                if (zelle.Wert == WertCode::Mine) {
                    zelle.Markiert = (spalte + zeile) % 3 == 0;
                    continue;
                }
                if (zeile >= 14) {
                    continue;  // stays covered
                }
                zelle.Offen = true;
                zahlen.insert(zelle.Wert);
                if (zelle.Wert == WertCode::Leer && spalte >= 12) {
                    zelle.Wert = WertCode::Kaskade;
                }
            }
        }
    });
    ASSERT_EQ(zahlen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(WieReferenz("zahlen"));
}

TEST_F(Referenzbilder, NachDemVerlust) {
    BrettSetzen(kSpielbrett);
    Druecken(Qt::LeftButton, 0, 0);
    Druecken(Qt::RightButton, 7, 2);
    Druecken(Qt::RightButton, 12, 1);
    Druecken(Qt::LeftButton, 7, 9);
    ASSERT_TRUE(w.Spiel().Verloren);
    EXPECT_TRUE(WieReferenz("verloren"));
}

TEST_F(Referenzbilder, NachDemSieg) {
    BrettSetzen(kSpielbrett);
    Druecken(Qt::LeftButton, 0, 0);
    for (const QPoint& m : Minen()) {
        Druecken(Qt::RightButton, m.x(), m.y());
    }
    ASSERT_FALSE(NimmtDrueckeAn());
    EXPECT_TRUE(WieReferenz("gewonnen"));
}

}  // namespace
