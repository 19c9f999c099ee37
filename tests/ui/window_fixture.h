#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QtTest/QTest>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "brett_aus_bild.h"
#include "spielstand.h"
#include "tdrawgrid.h"
#include "test_grundwart.h"

// What the error guard reported; main() installs FehlerMerken as its reporter.
QStringList& GemeldeteFehler();
void FehlerMerken(const QString& meldung);
// Runs what is queued, the error guard's reports among them: they arrive after the event.
void EreignisseAbarbeiten();

constexpr int Seite = 16;

// A picture of the whole board in one look, and one cell of such a picture.
std::string LauterZellen(char ansicht);
char& AnsichtBei(std::string& ansichten, int spalte, int zeile);

// What the screen shows of an area of a widget, in the widget's coordinates, as RGB32.
QImage AufDemBildschirm(const QWidget& komponente, const QRect& bereich);

// The picture of a resource, as painted onto the grid's RGB32 client area.
QImage BildAusRessource(const QString& pfad);

// 40 mines: a wall down column 7 and a block in the bottom right. Left of the wall lies an
// empty region a press at (0, 0) opens; the right's empties open from (12, 3), and the
// numbers of columns 8 and 9 below row 11 stay closed even then.
inline constexpr const char* kSpielbrett = R"(
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*........
    .......*..******
    .......*..******
    .......*..******
    .......*..******
)";

// Everything a press could change besides the clock, so "nothing changed" is one comparison.
struct FensterStand {
    Spielstand spiel;
    std::string minen;
    std::string zeit;
    std::string info;
    bool feldAn = false;
    GridRect auswahl;

    bool operator==(const FensterStand&) const = default;
};
std::ostream& operator<<(std::ostream& os, const FensterStand& s);

// Counts the events of one type a widget receives while it is installed.
class EreignisZaehler : public QObject {
public:
    EreignisZaehler(QObject* ziel, QEvent::Type art);
    int Anzahl() const { return anzahl_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QEvent::Type art_;
    int anzahl_ = 0;
};

// The window's component of that name, as the window definition names it.
template <typename Komponente>
Komponente& KomponenteVon(QWidget& fenster, const char* name) {
    auto* komponente = fenster.findChild<Komponente*>(QString::fromLatin1(name));
    if (komponente == nullptr) {
        throw std::logic_error(std::string("keine Komponente ") + name);
    }
    return *komponente;
}

// A press in a table of cases, named for its trace: a button on a cell's centre, or at a point
// of the grid widget, which may lie off the cells.
struct ZellDruck {
    const char* name;
    Qt::MouseButton taste;
    int spalte, zeile;
};
struct Druck {
    const char* name;
    Qt::MouseButton taste;
    QPoint widget;
};

// A pixel's colour where a picture must have it, from a cell's top-left corner.
struct Farbprobe {
    QPoint punkt;
    QRgb farbe;
};
// Every probe of `proben` in the cell whose corner lies at `ecke` of `bild`.
::testing::AssertionResult FarbenStimmen(const QImage& bild, QPoint ecke,
                                         const std::vector<Farbprobe>& proben);

// A shown window on a fixed deal. Every test ends without an error having reached the guard.
class FensterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays on a chosen board from now on and shows it.
    void BrettSetzen(const char* bild);
    // A new game through the menu, then the chosen board: texts and grid as at the start.
    void Neuanfang(const char* bild) {
        NeuesSpiel();
        BrettSetzen(bild);
    }
    void Druecken(Qt::MouseButton taste, int spalte, int zeile, Qt::KeyboardModifiers mods = {});
    void Druecken(const ZellDruck& druck) { Druecken(druck.taste, druck.spalte, druck.zeile); }
    // QTest takes the point (0, 0) for "the widget's centre": use (0, 1) for the corner.
    void DrueckenBei(Qt::MouseButton taste, QPoint punkt, Qt::KeyboardModifiers mods = {});
    void DrueckenBei(const Druck& druck) { DrueckenBei(druck.taste, druck.widget); }
    void NeuesSpiel() { NeuesSpiel1.trigger(); }
    // One second of the running clock, as its timer delivers it, without waiting for it.
    void Ticken();
    FensterStand Stand();
    QImage Gemalt() { return feld.paintToImage(); }
    // Whether a press on the board would reach the game: a finished board is walked, not played.
    bool NimmtDrueckeAn() const { return feld.isEnabled() && !feld.isReadOnly(); }
    // What the screen shows of the grid, frame included, as the paints since the window came
    // up left it.
    QImage Gezeigt();
    // The same of a window started on the board this one plays now, which paints it whole.
    QImage FrischGezeigt();
    // The grid's client area as the screen shows it now, without running any events.
    QImage Bildschirm();
    // Every mine of the board, flagged or not, in reading order.
    std::vector<QPoint> Minen();

    // Grid widget coordinates of a client point: the sunken frame lies around the client area.
    QPoint AusKlient(QPoint klient) const { return klient + feld.contentsRect().topLeft(); }
    QPoint ZellMitte(int spalte, int zeile) const;

    // How a painted cell looks, in the characters of BildAusBrett where they agree:
    //   .  covered (Leer)     F  flag (Fahne)       m  mine (Mine)       x  opened mine (Bumms)
    //   !  wrong flag (Irrtum)  0  silver, a disclosed empty   -  aqua   1..8  digit in its colour
    // A 6 is aqua on aqua and looks exactly like '-'.
    ::testing::AssertionResult ZelleZeigt(const QImage& bild, int spalte, int zeile,
                                          char ansicht) const;
    // Every cell of a painted board against a picture of 16 rows of 16 such characters.
    ::testing::AssertionResult BrettZeigt(const QImage& bild, std::string_view ansichten) const;

    TestGrundwart w{std::make_unique<SeededRandom>(20240611)};
    TDrawGrid& feld = KomponenteVon<TDrawGrid>(w, "MFeld");
    QLabel& Label1 = KomponenteVon<QLabel>(w, "Label1");
    QLabel& Label2 = KomponenteVon<QLabel>(w, "Label2");
    QLabel& LabelInfo = KomponenteVon<QLabel>(w, "LabelInfo");
    QAction& NeuesSpiel1 = KomponenteVon<QAction>(w, "NeuesSpiel1");
    // The board's pitch in the grid's client coordinates: a cell and its grid line.
    const int Raster = feld.cellRect(1, 1).left();
};
