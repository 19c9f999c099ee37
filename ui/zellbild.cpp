/*
 * Turns a cell's look into pixels on a canvas. ZelleZeichnen first asks BildFuer for a picture; a
 * look without one becomes a silver fill, a coloured digit or nothing at all. The pictures come
 * from a TZellBilder that the caller loads beforehand and passes in for each cell, so drawing
 * itself reads no resources.
 */
#include "zellbild.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRgb>
#include <array>

#include "canvas.h"
#include "classicstyle.h"

namespace {

// Digit colours by neighbour count 1..8; a 6 is aqua on the aqua cell.
constexpr std::array<QRgb, 9> ZiffernFarbe = {
    qRgb(0, 0, 0),        // unused: 0 is never written as a digit
    qRgb(0, 0, 255),      // blue
    qRgb(0, 128, 0),      // green
    qRgb(255, 0, 0),      // red
    qRgb(0, 0, 128),      // navy
    qRgb(128, 0, 0),      // maroon
    qRgb(0, 255, 255),    // aqua
    qRgb(0, 0, 0),        // black
    qRgb(128, 128, 128),  // grey
};

constexpr int ZiffernPixel = 16;  // 12 points at 96 dpi
// Offsets from the cell's top left corner, which do not scale with Rect: a cell at (40, 20) gets
// its digit at (48, 26).
constexpr int ZifferLinks = 8;
constexpr int ZifferOben = 6;

// The pointer leads into bilder and is valid only as long as that lives; null means the look has
// no picture.
const QPixmap* BildFuer(TAnsicht ansicht, const TZellBilder& bilder) {
    switch (ansicht) {
        // The picture Leer belongs to the covered cell, not to TAnsicht::Leer, which falls to the
        // default and is filled silver.
        case TAnsicht::Verdeckt:
            return &bilder.Leer;
        case TAnsicht::Fahne:
            return &bilder.Fahne;
        case TAnsicht::Mine:
            return &bilder.Mine;
        case TAnsicht::Bumms:
            return &bilder.Bumms;
        case TAnsicht::Irrtum:
            return &bilder.Irrtum;
        default:
            return nullptr;
    }
}

void ZifferZeichnen(Canvas& canvas, QRect Rect, int Wert) {
    canvas.setFontColor(QColor(ZiffernFarbe[static_cast<std::size_t>(Wert)]));
    canvas.setFontBold(true);
    canvas.setFontName(QStringLiteral("Tahoma"));
    canvas.setFontPixelSize(ZiffernPixel);
    canvas.textOut(Rect.left() + ZifferLinks, Rect.top() + ZifferOben, QString::number(Wert));
}

}  // namespace

QPixmap BildLaden(const char* pfad) {
    const QString datei = QString::fromUtf8(pfad);
    QImageReader leser(datei, QFileInfo(datei).suffix().toLatin1());
    // Without this the reader may still probe other formats despite the one given.
    leser.setAutoDetectImageFormat(false);
    // A failed read gives a null pixmap, with no error reported here.
    return QPixmap::fromImage(leser.read());
}

TZellBilder TZellBilder::AusDenRessourcen() {
    // The order must match the members' declaration; all are QPixmap, so a swap would still
    // compile.
    return {BildLaden(":/bilder/leer.xpm"), BildLaden(":/bilder/fahne.xpm"),
            BildLaden(":/bilder/mine.xpm"), BildLaden(":/bilder/bumms.xpm"),
            BildLaden(":/bilder/irrtum.xpm")};
}

void ZelleZeichnen(Canvas& canvas, QRect Rect, TAnsicht ansicht, const TZellBilder& bilder) {
    if (const QPixmap* bild = BildFuer(ansicht, bilder)) {
        canvas.draw(Rect.left(), Rect.top(), *bild);
    } else if (ansicht == TAnsicht::Leer) {
        canvas.setBrushColor(ClassicSilver);
        canvas.fillRect(Rect);
    } else if (ansicht != TAnsicht::Kaskade) {  // which keeps the grid's aqua
        // Only Ziffer1 to Ziffer8 arrive here, so the colour index stays within 1 to 8. A new look
        // without a picture needs its own branch above.
        ZifferZeichnen(canvas, Rect, Ziffer(ansicht));
    }
}
