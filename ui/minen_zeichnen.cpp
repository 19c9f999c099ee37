#include <QRgb>
#include <array>

#include "classicstyle.h"
#include "errorguard.h"
#include "minen.h"
#include "ui_minen.h"
#include "zellansicht.h"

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

// The digits' texts, made once rather than for every digit of every paint.
const std::array<QString, 9> ZiffernText = {
    QString(),           QStringLiteral("1"), QStringLiteral("2"),
    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
    QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
};

constexpr int ZiffernPixel = 16;  // 12 points at 96 dpi
constexpr int ZifferLinks = 8;
constexpr int ZifferOben = 6;

}  // namespace

void TGrundwart::MFeldDrawCell(int ACol, int ARow, const QRect& Rect, Canvas& canvas) {
    errorguard::guarded([&] {
        AuswahlLoeschen();
        const TAnsicht ansicht = ZellAnsicht(Spiel.Zelle(ACol, ARow));
        if (const QPixmap* bild = BildFuer(ansicht)) {
            canvas.draw(Rect.left(), Rect.top(), *bild);
        } else if (ansicht == TAnsicht::Leer) {
            canvas.setBrushColor(ClassicSilver);
            canvas.fillRect(Rect);
        } else if (ansicht != TAnsicht::Kaskade) {  // which keeps the grid's aqua
            ZifferZeichnen(canvas, Rect, Ziffer(ansicht));
        }
    });
}

const QPixmap* TGrundwart::BildFuer(TAnsicht ansicht) const {
    switch (ansicht) {
        case TAnsicht::Verdeckt:
            return &bilder_.Leer;
        case TAnsicht::Fahne:
            return &bilder_.Fahne;
        case TAnsicht::Mine:
            return &bilder_.Mine;
        case TAnsicht::Bumms:
            return &bilder_.Bumms;
        case TAnsicht::Irrtum:
            return &bilder_.Irrtum;
        default:
            return nullptr;
    }
}

// A cell that cannot be read has no look: the grid leaves it to the draw-cell handler, which
// reports why.
int TGrundwart::MFeldAnsicht(int ACol, int ARow) const {
    try {
        return static_cast<int>(ZellAnsicht(Spiel.Zelle(ACol, ARow)));
    } catch (...) {
        return -1;
    }
}

void TGrundwart::ZifferZeichnen(Canvas& canvas, const QRect& Rect, int Wert) {
    canvas.setFontColor(QColor(ZiffernFarbe[static_cast<std::size_t>(Wert)]));
    canvas.setFontBold(true);
    canvas.setFontName(QStringLiteral("Tahoma"));
    canvas.setFontPixelSize(ZiffernPixel);
    canvas.textOut(Rect.left() + ZifferLinks, Rect.top() + ZifferOben,
                   ZiffernText[static_cast<std::size_t>(Wert)]);
}
