/*
 * Backs the window tests with a running game window, simulated presses and clock ticks, and pixel
 * checks of what the board paints. A test sets a game, acts on it, then takes an image from the
 * screen and hands it to the checks, which compare it cell by cell with resource pictures, plain
 * fills or digits drawn here. The checks return an AssertionResult that names the first differing
 * pixel, so the caller sees where a picture went wrong. Errors collect in one list shared by all
 * tests, which TearDown expects to be empty and then clears.
 */
#include "window_fixture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRgb>
#include <QScreen>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "tdrawgrid.h"

namespace {

constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb Silber = qRgb(192, 192, 192);
// Pixels compared per cell in each direction. Columns lie 31 px apart, so the grid line after a
// cell takes no part in the cell checks.
constexpr int Zelle = 30;

// Indexed by the digit itself, so slot 0 only keeps digit 1 at index 1. ZelleZeigt sends '0' to
// Einfarbig and does not read that slot.
constexpr std::array<QRgb, 9> ZiffernFarbe = {
    0,
    qRgb(0, 0, 255),      // 1 blue
    qRgb(0, 128, 0),      // 2 green
    qRgb(255, 0, 0),      // 3 red
    qRgb(0, 0, 128),      // 4 navy
    qRgb(128, 0, 0),      // 5 maroon
    qRgb(0, 255, 255),    // 6 aqua
    qRgb(0, 0, 0),        // 7 black
    qRgb(128, 128, 128),  // 8 grey
};

std::string Text(const QLabel& label) {
    return label.text().toStdString();
}

std::string Farbe(QRgb farbe) {
    return QColor(farbe).name().toStdString();
}

::testing::AssertionResult Einfarbig(const QImage& bild, QPoint ecke, QRgb farbe) {
    for (int y = 0; y < Zelle; ++y) {
        for (int x = 0; x < Zelle; ++x) {
            // The whole QRgb is compared, alpha included. An RGB32 image reads back opaque, as
            // qRgb builds its colours, so pictures must be converted to that format before they
            // come here.
            const QRgb p = bild.pixel(ecke + QPoint(x, y));
            if (p != farbe) {
                return ::testing::AssertionFailure() << "Pixel (" << x << ", " << y << ") ist "
                                                     << Farbe(p) << " statt " << Farbe(farbe);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WieVorlage(const QImage& bild, QPoint ecke, const QImage& vorlage,
                                      const std::string& name) {
    for (int y = 0; y < Zelle; ++y) {
        for (int x = 0; x < Zelle; ++x) {
            const QRgb p = bild.pixel(ecke + QPoint(x, y));
            const QRgb soll = vorlage.pixel(x, y);
            if (p != soll) {
                return ::testing::AssertionFailure()
                       << "nicht " << name << ": Pixel (" << x << ", " << y << ") ist " << Farbe(p)
                       << " statt " << Farbe(soll);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WieBild(const QImage& bild, QPoint ecke, const QString& pfad) {
    return WieVorlage(bild, ecke, BildAusRessource(pfad), pfad.toStdString());
}

// A digit cell as the paint steps make it, drawn here on their own: the aqua fill, then the
// digit in Tahoma bold 16 px in its colour, on an opaque aqua text cell whose top-left corner
// lies 8 right and 6 down of the cell's.
QImage ZifferVorlage(int ziffer) {
    QImage vorlage(Zelle, Zelle, QImage::Format_RGB32);
    vorlage.fill(Aqua);
    QFont schrift(QStringLiteral("Tahoma"));
    // A size in pixels, not points, keeps the digit the same whatever the screen's DPI.
    schrift.setPixelSize(16);
    schrift.setBold(true);
    const QFontMetrics metrik(schrift);
    const QString text = QString::number(ziffer);
    QPainter maler(&vorlage);
    maler.fillRect(QRect(8, 6, metrik.horizontalAdvance(text), metrik.height()), QColor(Aqua));
    maler.setFont(schrift);
    maler.setPen(QColor(ZiffernFarbe[static_cast<std::size_t>(ziffer)]));
    // drawText takes the baseline, not the top edge: adding the ascent to 6 puts the top of the
    // text line at y = 6.
    maler.drawText(8, 6 + metrik.ascent(), text);
    return vorlage;
}

}  // namespace

// Created on first use and handed out by reference, so that TearDown can empty the same list
// FehlerMerken appends to.
QStringList& GemeldeteFehler() {
    static QStringList fehler;
    return fehler;
}

void FehlerMerken(const QString& meldung) {
    GemeldeteFehler().append(meldung);
}

void EreignisseAbarbeiten() {
    // Twice: a report queued while the first round runs arrives in the second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The cell's corner counts from the grid's client area, inside its frame, while a mouse press
// needs a point on the widget; AusKlient converts between them.
QPoint FensterTest::ZellMitte(int spalte, int zeile) const {
    return AusKlient(feld.cellRect(spalte, zeile).topLeft() + QPoint(Zelle / 2, Zelle / 2));
}

QImage BildAusRessource(const QString& pfad) {
    return QImage(pfad).convertToFormat(QImage::Format_RGB32);
}

::testing::AssertionResult FensterTest::ZelleZeigt(const QImage& bild, int spalte, int zeile,
                                                   char ansicht) const {
    // No AusKlient here: the image must begin at the client area's corner, as the one from
    // Bildschirm does. An image from Gezeigt includes the frame and would be read at shifted
    // places.
    const QPoint ecke = feld.cellRect(spalte, zeile).topLeft();
    switch (ansicht) {
        case '.':
            return WieBild(bild, ecke, QStringLiteral(":/bilder/leer.xpm"));
        case 'F':
            return WieBild(bild, ecke, QStringLiteral(":/bilder/fahne.xpm"));
        case 'm':
            return WieBild(bild, ecke, QStringLiteral(":/bilder/mine.xpm"));
        case 'x':
            return WieBild(bild, ecke, QStringLiteral(":/bilder/bumms.xpm"));
        case '!':
            return WieBild(bild, ecke, QStringLiteral(":/bilder/irrtum.xpm"));
        case '0':
            return Einfarbig(bild, ecke, Silber);
        case '-':
            return Einfarbig(bild, ecke, Aqua);
        default:
            // The character's distance from '0' is the digit, so '3' asks for the template of 3.
            // Anything outside '1' to '8' that has no case above fails as an unknown view.
            if (ansicht >= '1' && ansicht <= '8') {
                return WieVorlage(bild, ecke, ZifferVorlage(ansicht - '0'),
                                  std::string("Ziffer ") + ansicht);
            }
            return ::testing::AssertionFailure() << "unbekannte Ansicht '" << ansicht << "'";
    }
}

::testing::AssertionResult FensterTest::BrettZeigt(const QImage& bild,
                                                   std::string_view ansichten) const {
    const std::string text = BildText(ansichten);
    // The views point into text, which therefore has to stay alive and unchanged until the last
    // cell is checked.
    std::vector<std::string_view> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = text.find('\n', anfang);
        zeilen.push_back(std::string_view(text).substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    if (zeilen.size() != Seite) {
        return ::testing::AssertionFailure() << zeilen.size() << " Zeilen im Bild";
    }
    for (int zeile = 0; zeile < Seite; ++zeile) {
        for (int spalte = 0; spalte < Seite; ++spalte) {
            // A row with too few characters makes at() throw instead of comparing against a stray
            // one.
            const auto ergebnis = ZelleZeigt(bild, spalte, zeile, zeilen[zeile].at(spalte));
            if (!ergebnis) {
                return ::testing::AssertionFailure()
                       << "Zelle (" << spalte << ", " << zeile << "): " << ergebnis.message();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult FarbenStimmen(const QImage& bild, QPoint ecke,
                                         const std::vector<Farbprobe>& proben) {
    // Each sample's point counts from ecke. The first mismatch ends the check, and an empty list
    // passes.
    for (const Farbprobe& p : proben) {
        const QRgb farbe = bild.pixel(ecke + p.punkt);
        if (farbe != p.farbe) {
            return ::testing::AssertionFailure()
                   << "bei (" << p.punkt.x() << ", " << p.punkt.y() << ") " << Farbe(farbe)
                   << " statt " << Farbe(p.farbe);
        }
    }
    return ::testing::AssertionSuccess();
}

// Builds rows that each end in a newline, the layout AnsichtBei counts on.
std::string LauterZellen(char ansicht) {
    std::string bild;
    for (int zeile = 0; zeile < Seite; ++zeile) {
        bild.append(Seite, ansicht).append("\n");
    }
    return bild;
}

char& AnsichtBei(std::string& ansichten, int spalte, int zeile) {
    // A row takes Seite + 1 characters because of its newline: with 16 columns, column 3 of row 2
    // is at 2 * 17 + 3 = 37. The reference lets a test change one expected cell in place.
    return ansichten.at(static_cast<std::size_t>(zeile * (Seite + 1) + spalte));
}

std::ostream& operator<<(std::ostream& os, const FensterStand& s) {
    return os << "\"" << s.minen << "\", \"" << s.zeit << "\", \"" << s.info << "\", Feld "
              << (s.feldAn ? "an" : "aus") << ", Auswahl " << s.auswahl.left << "," << s.auswahl.top
              << ", " << s.spiel;
}

// The watched object becomes the parent and deletes the counter with itself, so the counter must
// not be owned a second time elsewhere.
EreignisZaehler::EreignisZaehler(QObject* ziel, QEvent::Type art) : QObject(ziel), art_(art) {
    ziel->installEventFilter(this);
}

bool EreignisZaehler::eventFilter(QObject*, QEvent* ereignis) {
    anzahl_ += ereignis->type() == art_ ? 1 : 0;
    // False lets the event go on to its target; counting must not change what the window does.
    return false;
}

void FensterTest::SetUp() {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EreignisseAbarbeiten();
}

void FensterTest::TearDown() {
    // Events still queued are handled first, so that an error they report counts against this test
    // and not the next one.
    EreignisseAbarbeiten();
    EXPECT_TRUE(GemeldeteFehler().isEmpty())
        << "gemeldet: " << GemeldeteFehler().join(QStringLiteral(" | ")).toStdString();
    GemeldeteFehler().clear();
}

void FensterTest::BrettSetzen(const char* bild) {
    w.SpielSetzen(BrettAusBild(bild));
}

void FensterTest::Druecken(Qt::MouseButton taste, int spalte, int zeile,
                           Qt::KeyboardModifiers mods) {
    DrueckenBei(taste, ZellMitte(spalte, zeile), mods);
}

void FensterTest::DrueckenBei(Qt::MouseButton taste, QPoint punkt, Qt::KeyboardModifiers mods) {
    QTest::mouseClick(&feld, taste, mods, punkt);
}

// Gathers the game, the labels, the grid's selection and whether presses are accepted into one
// value, so a test can compare the window before and after an action.
FensterStand FensterTest::Stand() {
    return {SpielstandVon(w.Spiel()), Text(Label1),     Text(Label2),
            Text(LabelInfo),          NimmtDrueckeAn(), feld.selection()};
}

// Takes the whole widget with its frame, the same area FrischGezeigt takes, so the two images can
// be compared directly.
QImage FensterTest::Gezeigt() {
    return AufDemBildschirm(feld, feld.rect());
}

QImage FensterTest::FrischGezeigt() {
    // The seed does not matter for the picture, since the deal it gives is replaced by the current
    // game before the window shows.
    TestGrundwart frisch(std::make_unique<SeededRandom>(1));
    // Set before the window shows, so that its first paint is the whole board.
    frisch.SpielSetzen(w.Spiel());
    frisch.show();
    if (!QTest::qWaitForWindowExposed(&frisch)) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded and the caller gets a null image.
        ADD_FAILURE() << "das frische Fenster kam nicht";
        return {};
    }
    EreignisseAbarbeiten();
    const auto& frischesFeld = KomponenteVon<TDrawGrid>(frisch, "MFeld");
    return AufDemBildschirm(frischesFeld, frischesFeld.rect());
}

QImage AufDemBildschirm(const QWidget& komponente, const QRect& bereich) {
    const QWidget& fenster = *komponente.window();
    // grabWindow counts from the window's corner, so the area is first mapped from the component
    // to its top-level window.
    const QPoint ecke = komponente.mapTo(&fenster, bereich.topLeft());
    return fenster.screen()
        ->grabWindow(fenster.winId(), ecke.x(), ecke.y(), bereich.width(), bereich.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage FensterTest::Bildschirm() {
    return AufDemBildschirm(feld, feld.contentsRect());
}

void FensterTest::Ticken() {
    // A stopped timer has no valid id to send. The assertion leaves only this function, so the
    // calling test runs on after a failure.
    ASSERT_TRUE(w.Uhr().isActive()) << "die Uhr steht";
    // QTimer reacts only to an event carrying its own id. sendEvent delivers it at once, so the
    // tick has been handled on return, without waiting out the interval.
    QTimerEvent ereignis(w.Uhr().timerId());
    QCoreApplication::sendEvent(&w.Uhr(), &ereignis);
}

// Points hold (column, row) and come row by row, from left to right.
std::vector<QPoint> FensterTest::Minen() {
    std::vector<QPoint> minen;
    for (int zeile = 0; zeile < Seite; ++zeile) {
        for (int spalte = 0; spalte < Seite; ++spalte) {
            if (w.Spiel().Zelle(spalte, zeile).Wert == WertCode::Mine) {
                minen.emplace_back(spalte, zeile);
            }
        }
    }
    return minen;
}
