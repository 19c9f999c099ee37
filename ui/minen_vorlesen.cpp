#include "minen.h"
#include "zellansicht.h"

namespace {

// What a cell shows, as a player would say it.
QString InWorten(TAnsicht ansicht) {
    switch (ansicht) {
        case TAnsicht::Verdeckt:
            return QStringLiteral("verdeckt");
        case TAnsicht::Fahne:
            return QStringLiteral("Fahne");
        case TAnsicht::Leer:
        case TAnsicht::Kaskade:
            return QStringLiteral("leer");
        case TAnsicht::Mine:
            return QStringLiteral("Mine");
        case TAnsicht::Bumms:
            return QStringLiteral("explodierte Mine");
        case TAnsicht::Irrtum:
            return QStringLiteral("falsche Fahne");
        default:
            // The 6 is aqua on aqua and hard to make out; a reader hears it all the same.
            return QString::number(Ziffer(ansicht));
    }
}

}  // namespace

// A cell as a screen reader names it: its place, counted from 1 as people count, then what
// it shows.
QString TGrundwart::MFeldZellName(int ACol, int ARow) const {
    return QStringLiteral("Zeile %1, Spalte %2: %3")
        .arg(ARow + 1)
        .arg(ACol + 1)
        .arg(InWorten(ZellAnsicht(Spiel.Zelle(ACol, ARow))));
}
