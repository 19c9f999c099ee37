#include "minen.h"

namespace {

// What a player sees on a cell, in words, decided as the cell's drawing is.
QString Ansicht(const TZelle& zelle) {
    if (!zelle.Offen) {
        return zelle.Markiert ? QStringLiteral("Fahne") : QStringLiteral("verdeckt");
    }
    switch (zelle.Wert) {
        case WertCode::Leer:
        case WertCode::Kaskade:
            return QStringLiteral("leer");
        case WertCode::Mine:
            return QStringLiteral("Mine");
        case WertCode::Bumms:
            return QStringLiteral("explodierte Mine");
        case WertCode::Irrtum:
            return QStringLiteral("falsche Fahne");
        default:
            // The 6 is aqua on aqua and hard to make out; a reader hears it all the same.
            return QString::number(zelle.Wert);
    }
}

}  // namespace

// A cell as a screen reader names it: its place, counted from 1 as people count, then what
// it shows.
QString TGrundwart::MFeldZellName(int ACol, int ARow) const {
    return QStringLiteral("Zeile %1, Spalte %2: %3")
        .arg(ARow + 1)
        .arg(ACol + 1)
        .arg(Ansicht(Spiel.Zelle(ACol, ARow)));
}
