/*
 * Turns pictures of the minefield into test verdicts and drives the window the UI tests share. A
 * test sets up a board, sends presses to the grid, then grabs an image without the frame; that
 * image is compared cell by cell with a text picture holding one character per cell. The
 * comparisons return assertion results, so a mismatch names the cell and the offending pixel.
 * Errors caught during a test collect in one process-wide list, which teardown drains, checks and
 * empties, so queued events have to run before that check.
 */
#include "fenster_test.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRgb>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "tdrawgrid.h"

namespace {

constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb Silber = qRgb(192, 192, 192);
// Side of the square compared for each cell. The step from one cell to the next is Raster, so
// corners are computed with Raster and pixel loops run to Zelle.
constexpr int Zelle = 30;

// Indexed by the digit itself. Slot 0 is only a filler, since ZelleZeigt passes on 1 to 8.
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

std::string Text(const QLabel* label) {
    return label->text().toStdString();
}

std::string Farbe(QRgb farbe) {
    return QColor(farbe).name().toStdString();
}

::testing::AssertionResult Einfarbig(const QImage& bild, QPoint ecke, QRgb farbe) {
    for (int y = 0; y < Zelle; ++y) {
        for (int x = 0; x < Zelle; ++x) {
            // An exact comparison works because the grabbed images are RGB32, whose pixels read
            // back as fully opaque, just as qRgb builds its colours.
            const QRgb p = bild.pixel(ecke + QPoint(x, y));
            if (p != farbe) {
                return ::testing::AssertionFailure() << "Pixel (" << x << ", " << y << ") ist "
                                                     << Farbe(p) << " statt " << Farbe(farbe);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WieBild(const QImage& bild, QPoint ecke, const QString& pfad) {
    const QImage vorlage = BildAusRessource(pfad);
    for (int y = 0; y < Zelle; ++y) {
        for (int x = 0; x < Zelle; ++x) {
            const QRgb p = bild.pixel(ecke + QPoint(x, y));
            const QRgb soll = vorlage.pixel(x, y);
            if (p != soll) {
                return ::testing::AssertionFailure()
                       << "nicht " << pfad.toStdString() << ": Pixel (" << x << ", " << y
                       << ") ist " << Farbe(p) << " statt " << Farbe(soll);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// How far a pixel lies from the digit colour on the way from the aqua ground, 0..1, or -1
// when it is no blend of the two: antialiased edges mix only the ink with the ground.
double Deckung(QRgb p, QRgb ziffer) {
    const int grund[] = {qRed(Aqua), qGreen(Aqua), qBlue(Aqua)};
    const int tinte[] = {qRed(ziffer), qGreen(ziffer), qBlue(ziffer)};
    const int ist[] = {qRed(p), qGreen(p), qBlue(p)};
    double deckung = 0;
    for (int k = 0; k < 3; ++k) {
        // A channel that ink and ground share says nothing about the mix and would divide by zero.
        // For the blue 1 only green differs: a pixel (0, 127, 255) gives (127 - 255) / (0 - 255),
        // about 0.5.
        if (tinte[k] != grund[k]) {
            deckung = std::max(deckung, double(ist[k] - grund[k]) / (tinte[k] - grund[k]));
        }
    }
    // All three channels must fit the share found above, give or take 3 for rounding. With the
    // blue 1, a pixel (40, 127, 255) also gives about 0.5, but its red should be 0, so it is
    // rejected.
    for (int k = 0; k < 3; ++k) {
        if (std::abs(ist[k] - (grund[k] + deckung * (tinte[k] - grund[k]))) > 3) {
            return -1;
        }
    }
    return deckung;
}

// A digit: aqua everywhere but in its text cell, which starts 8 right and 6 down of the
// cell's corner; there the ink in the digit's colour, blended into aqua at its edges.
::testing::AssertionResult WieZiffer(const QImage& bild, QPoint ecke, int ziffer) {
    // A 6 has the colour of the ground and leaves no visible ink, so the ink count below would
    // fail it; a plain aqua cell is the right picture.
    if (ziffer == 6) {
        return Einfarbig(bild, ecke, Aqua);
    }
    QFont schrift(QStringLiteral("Tahoma"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    const QFontMetrics metrik(schrift);
    // Measured instead of fixed, so the text cell follows whichever font Qt substitutes when
    // Tahoma is not installed.
    const QRect textzelle(8, 6, metrik.horizontalAdvance(QString::number(ziffer)), metrik.height());
    const QRgb farbe = ZiffernFarbe[static_cast<std::size_t>(ziffer)];
    int tintenpixel = 0;
    double volle = 0;
    QRect tinte;
    for (int y = 0; y < Zelle; ++y) {
        for (int x = 0; x < Zelle; ++x) {
            const QRgb p = bild.pixel(ecke + QPoint(x, y));
            if (p == Aqua) {
                continue;
            }
            if (!textzelle.contains(x, y)) {
                return ::testing::AssertionFailure()
                       << "Ziffer " << ziffer << ": Pixel (" << x << ", " << y << ") ist "
                       << Farbe(p) << " außerhalb der Textzelle";
            }
            const double deckung = Deckung(p, farbe);
            if (deckung < 0) {
                return ::testing::AssertionFailure()
                       << "Ziffer " << ziffer << ": Pixel (" << x << ", " << y << ") ist "
                       << Farbe(p) << ", keine Mischung aus Aqua und " << Farbe(farbe);
            }
            volle = std::max(volle, deckung);
            // Grows the bounding box of the ink; uniting with the initial null rectangle simply
            // yields the first pixel.
            tinte |= QRect(x, y, 1, 1);
            ++tintenpixel;
        }
    }
    // A bold 16-pixel digit has dozens of ink pixels, some of them in the full colour.
    if (tintenpixel < 20 || volle < 0.95) {
        return ::testing::AssertionFailure() << "Ziffer " << ziffer << ": " << tintenpixel
                                             << " Tintenpixel, höchstens " << volle << " deckend";
    }
    // The glyph starts right at its text cell; one drawn a few pixels further in would
    // still fit inside it.
    if (tinte.left() > textzelle.left() + 2 || tinte.top() > textzelle.top() + 2) {
        return ::testing::AssertionFailure() << "Ziffer " << ziffer << " beginnt erst bei ("
                                             << tinte.left() << ", " << tinte.top() << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Returned by reference so that callers can empty the list as well as read it: the error guard
// tests swap it out to keep teardown from failing on errors they provoke.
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

// Mouse positions are relative to the whole grid widget, while cells are counted from inside its
// frame.
QPoint AusKlient(QPoint klient) {
    return klient + QPoint(TDrawGrid::FrameWidth, TDrawGrid::FrameWidth);
}

QPoint ZellMitte(int spalte, int zeile) {
    return AusKlient({spalte * Raster + Zelle / 2, zeile * Raster + Zelle / 2});
}

// Brought to the same format as the grabbed images, so that pixels can be compared directly.
QImage BildAusRessource(const QString& pfad) {
    return QImage(pfad).convertToFormat(QImage::Format_RGB32);
}

::testing::AssertionResult ZelleZeigt(const QImage& bild, int spalte, int zeile, char ansicht) {
    // No frame offset here, unlike ZellMitte: the image must already be cropped to the area inside
    // the frame.
    const QPoint ecke(spalte * Raster, zeile * Raster);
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
            if (ansicht >= '1' && ansicht <= '8') {
                return WieZiffer(bild, ecke, ansicht - '0');
            }
            return ::testing::AssertionFailure() << "unbekannte Ansicht '" << ansicht << "'";
    }
}

::testing::AssertionResult BrettZeigt(const QImage& bild, std::string_view ansichten) {
    const std::string text = BildText(ansichten);
    // These views point into text, which therefore has to stay alive and unchanged until the last
    // cell is compared.
    std::vector<std::string_view> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = text.find('\n', anfang);
        zeilen.push_back(std::string_view(text).substr(anfang, ende - anfang));
        // Relies on a newline after each line, the last one included: without it find returns
        // npos, and npos + 1 wraps round to 0.
        anfang = ende + 1;
    }
    // Checked before the loops index zeilen by row. A line that is too short is caught later by
    // at(), which throws.
    if (zeilen.size() != Seite) {
        return ::testing::AssertionFailure() << zeilen.size() << " Zeilen im Bild";
    }
    for (int zeile = 0; zeile < Seite; ++zeile) {
        for (int spalte = 0; spalte < Seite; ++spalte) {
            const auto ergebnis = ZelleZeigt(bild, spalte, zeile, zeilen[zeile].at(spalte));
            if (!ergebnis) {
                return ::testing::AssertionFailure()
                       << "Zelle (" << spalte << ", " << zeile << "): " << ergebnis.message();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::string LauterZellen(char ansicht) {
    std::string bild;
    for (int zeile = 0; zeile < Seite; ++zeile) {
        bild.append(Seite, ansicht).append("\n");
    }
    return bild;
}

// Expects the layout LauterZellen builds, without indentation, where the newline makes each row
// Seite + 1 characters long. With 16 cells a side, column 8 of row 1 is at 1 * 17 + 8 = 25.
char& AnsichtBei(std::string& ansichten, int spalte, int zeile) {
    return ansichten.at(static_cast<std::size_t>(zeile * (Seite + 1) + spalte));
}

// GoogleTest prints through this when two states differ, so a failed comparison shows readable
// values.
std::ostream& operator<<(std::ostream& os, const FensterStand& s) {
    return os << "\"" << s.minen << "\", \"" << s.zeit << "\", \"" << s.info << "\", Feld "
              << (s.feldAn ? "an" : "aus") << ", Auswahl " << s.auswahl.left << "," << s.auswahl.top
              << ", " << s.spiel;
}

EreignisZaehler::EreignisZaehler(QObject* ziel, QEvent::Type art) : QObject(ziel), art_(art) {
    ziel->installEventFilter(this);
}

bool EreignisZaehler::eventFilter(QObject*, QEvent* ereignis) {
    anzahl_ += ereignis->type() == art_ ? 1 : 0;
    // Returning false lets the event travel on to its target, so counting does not change what the
    // test observes.
    return false;
}

void FensterTest::SetUp() {
    w.show();
    // Grabbing the screen and clicking through the native window both need a window that is really
    // on display.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EreignisseAbarbeiten();
}

void FensterTest::TearDown() {
    EreignisseAbarbeiten();
    EXPECT_TRUE(GemeldeteFehler().isEmpty())
        << "gemeldet: " << GemeldeteFehler().join(QStringLiteral(" | ")).toStdString();
    // The list outlives the test, so leftovers would be blamed on the next one.
    GemeldeteFehler().clear();
}

void FensterTest::BrettSetzen(const char* bild) {
    // Replaces the game directly, without a press, hence the explicit repaint. The labels are not
    // touched here.
    w.Spiel = BrettAusBild(bild);
    feld.repaintNow();
}

void FensterTest::Druecken(Qt::MouseButton taste, int spalte, int zeile,
                           Qt::KeyboardModifiers mods) {
    DrueckenBei(taste, ZellMitte(spalte, zeile), mods);
}

void FensterTest::DrueckenBei(Qt::MouseButton taste, QPoint punkt, Qt::KeyboardModifiers mods) {
    // Sent straight to the grid in widget coordinates, so a point such as (1, 100) can also aim at
    // the frame.
    QTest::mouseClick(&feld, taste, mods, punkt);
}

// A snapshot to compare before and after an action; the values must stay in the order of
// FensterStand's members.
FensterStand FensterTest::Stand() {
    return {SpielstandVon(w.Spiel), Text(ui.Label1),  Text(ui.Label2),
            Text(ui.LabelInfo),     feld.isEnabled(), feld.selection()};
}

QImage FensterTest::Gezeigt() {
    const int rahmen = TDrawGrid::FrameWidth;
    // grab() has the widget paint itself afresh, so this shows what the grid would draw now, even
    // if the screen still lags behind.
    return feld.grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(rahmen, rahmen, feld.width() - 2 * rahmen, feld.height() - 2 * rahmen);
}

QImage FensterTest::Bildschirm() {
    const int rahmen = TDrawGrid::FrameWidth;
    const QPoint ecke = feld.mapTo(&w, QPoint(rahmen, rahmen));
    // Reads the pixels already on the screen instead of asking for a new paint, so a repaint that
    // was missed shows up here. The offset is relative to the window, hence mapTo above.
    return w.screen()
        ->grabWindow(w.winId(), ecke.x(), ecke.y(), feld.width() - 2 * rahmen,
                     feld.height() - 2 * rahmen)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

std::vector<QPoint> FensterTest::Minen() {
    std::vector<QPoint> minen;
    for (int zeile = 0; zeile < Seite; ++zeile) {
        for (int spalte = 0; spalte < Seite; ++spalte) {
            if (w.Spiel.Zelle(spalte, zeile).Wert == WertCode::Mine) {
                // Stored as x = column and y = row, the order in which Druecken takes them.
                minen.emplace_back(spalte, zeile);
            }
        }
    }
    return minen;
}
