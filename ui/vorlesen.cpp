/*
 * Puts the board into words for a screen reader and finds the cells a player may want to go to
 * next. Each function works out its answer from the game state it is handed and leaves that state
 * as it was. The neighbours line is also the measure of change: TNachbarnGehoert keeps the last
 * line heard for a cell and compares it with a freshly built one. The search for the next edge
 * cell can use that comparison as a filter.
 */
#include "vorlesen.h"

#include <QStringList>
#include <utility>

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
        // Both empty looks share one word, so a neighbours line stays equal when a cell goes from
        // one to the other.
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

bool AufDemBrett(const TSpiel& spiel, int spalte, int zeile) {
    return spalte >= 0 && zeile >= 0 && spalte <= spiel.MaxSpalte && zeile <= spiel.MaxZeile;
}

QString NachbarInWorten(const TSpiel& spiel, int spalte, int zeile) {
    // The bounds test comes first, so a place beyond the board is named without being read.
    return AufDemBrett(spiel, spalte, zeile) ? InWorten(ZellAnsicht(spiel.Zelle(spalte, zeile)))
                                             : QStringLiteral("Rand");
}

bool Verdeckt(TZelle zelle) {
    // A flagged cell does not count as covered here, which keeps flags out of both edge tests
    // below.
    return !zelle.Offen && !zelle.Markiert;
}

template <typename Bedingung>
bool NachbarWo(const TSpiel& spiel, int spalte, int zeile, Bedingung bedingung) {
    for (int z = zeile - 1; z <= zeile + 1; ++z) {
        for (int s = spalte - 1; s <= spalte + 1; ++s) {
            if ((s != spalte || z != zeile) && AufDemBrett(spiel, s, z) &&
                bedingung(spiel.Zelle(s, z))) {
                return true;
            }
        }
    }
    return false;
}

bool AmRand(const TSpiel& spiel, int spalte, int zeile) {
    return Verdeckt(spiel.Zelle(spalte, zeile)) &&
           NachbarWo(spiel, spalte, zeile, [](TZelle n) { return n.Offen; });
}

// A cell's place in reading order; the cell lies on the board.
std::size_t Leseindex(const TSpiel& spiel, int spalte, int zeile) {
    // With MaxSpalte 8, column 3 of row 2 gives 2 * 9 + 3 = 21.
    return static_cast<std::size_t>(zeile) * static_cast<std::size_t>(spiel.MaxSpalte + 1) +
           static_cast<std::size_t>(spalte);
}

bool ZahlAmRand(const TSpiel& spiel, int spalte, int zeile) {
    const TAnsicht ansicht = ZellAnsicht(spiel.Zelle(spalte, zeile));
    // A number leaves the edge once its neighbours are all open or flagged.
    return Ziffer(ansicht) > 0 && NachbarWo(spiel, spalte, zeile, Verdeckt);
}

}  // namespace

QString ZellName(const TSpiel& spiel, int spalte, int zeile) {
    return QStringLiteral("Zeile %1, Spalte %2: %3")
        .arg(zeile + 1)
        .arg(spalte + 1)
        .arg(InWorten(ZellAnsicht(spiel.Zelle(spalte, zeile))));
}

QString NachbarnZeile(const TSpiel& spiel, int spalte, int zeile) {
    spiel.Zelle(spalte, zeile);  // a cell off the board has no neighbours to speak of
    const auto reihe = [&](int z) {
        return QStringList{NachbarInWorten(spiel, spalte - 1, z), NachbarInWorten(spiel, spalte, z),
                           NachbarInWorten(spiel, spalte + 1, z)}
            .join(QStringLiteral(", "));
    };
    return QStringLiteral("Nachbarn: oben %1; links %2; rechts %3; unten %4")
        .arg(reihe(zeile - 1), NachbarInWorten(spiel, spalte - 1, zeile),
             NachbarInWorten(spiel, spalte + 1, zeile), reihe(zeile + 1));
}

QString RandNachbarn(const TSpiel& spiel, int spalte, int zeile) {
    return AmRand(spiel, spalte, zeile) || ZahlAmRand(spiel, spalte, zeile)
               ? NachbarnZeile(spiel, spalte, zeile)
               : QString();
}

QString ZahlNachbarn(const TSpiel& spiel, int spalte, int zeile) {
    return ZahlAmRand(spiel, spalte, zeile) ? NachbarnZeile(spiel, spalte, zeile) : QString();
}

void TNachbarnGehoert::Gehoert(const TSpiel& spiel, int spalte, int zeile) {
    QString nachbarn = NachbarnZeile(spiel, spalte, zeile);
    // Sized by the last cell's index plus one. New entries are empty strings, which equal no
    // neighbours line, so cells not heard yet count as changed.
    zeilen_.resize(Leseindex(spiel, spiel.MaxSpalte, spiel.MaxZeile) + 1);
    zeilen_[Leseindex(spiel, spalte, zeile)] = std::move(nachbarn);
}

bool TNachbarnGehoert::Geaendert(const TSpiel& spiel, int spalte, int zeile) const {
    const QString jetzt = NachbarnZeile(spiel, spalte, zeile);
    const std::size_t index = Leseindex(spiel, spalte, zeile);
    // The size test covers a cell asked about before anything was heard, when the list is still
    // empty.
    return index >= zeilen_.size() || zeilen_[index] != jetzt;
}

QPoint NaechsteRandzelle(const TSpiel& spiel, int spalte, int zeile, bool rueckwaerts,
                         const TNachbarnGehoert* nurGeaenderte) {
    spiel.Zelle(spalte, zeile);
    const int spalten = spiel.MaxSpalte + 1;
    const int zellen = spalten * (spiel.MaxZeile + 1);
    const int von = zeile * spalten + spalte;
    // Going back is a step of one less than the cell count, so the remainder never turns negative:
    // on 81 cells, from index 0, (0 + 80) % 81 = 80.
    const int schritt = rueckwaerts ? zellen - 1 : 1;
    // Wraps round the board and tests every other cell at most once. The starting cell is never
    // tested, so (-1, -1) comes back even if it is the only match.
    for (int index = (von + schritt) % zellen; index != von; index = (index + schritt) % zellen) {
        const int s = index % spalten;
        const int z = index / spalten;
        if (AmRand(spiel, s, z) &&
            (nurGeaenderte == nullptr || nurGeaenderte->Geaendert(spiel, s, z))) {
            return {s, z};
        }
    }
    return {-1, -1};
}
