#include "tspiel.h"

TZugErgebnis TSpiel::ZelleOeffnen(int spalte, int zeile) {
    TZelle& zelle = Zelle(spalte, zeile);
    TZugErgebnis ergebnis;
    if (zelle.Markiert) {
        ergebnis.Ausgang = Zug::Ignoriert;
        return ergebnis;
    }
    zelle.Offen = true;
    if (zelle.Wert == WertCode::Mine) {
        zelle.Wert = WertCode::Bumms;
        Verloren = true;
        ergebnis.Verloren = true;
    } else if (zelle.Wert == WertCode::Leer) {
        NachbarnAufdecken(spalte, zeile, ergebnis);
        // Flags the cascade handed back may complete a win just as a removed flag does.
        if (ergebnis.MinenTextNeu) {
            ergebnis.Gewonnen = IstGewonnen();
        }
    }
    return ergebnis;
}

void TSpiel::NachbarnAufdecken(int spalte, int zeile, TZugErgebnis& ergebnis) {
    // The block includes its own centre, so the starting cell too turns from 0 to -1;
    // -1 marks a handled empty cell and ends the recursion there.
    const TBlock block = BlockUm(spalte, zeile);
    for (int zz = block.oben; zz <= block.unten; ++zz) {
        for (int sp = block.links; sp <= block.rechts; ++sp) {
            TZelle& nachbar = Zelle(sp, zz);
            if (nachbar.Wert >= 1 && nachbar.Wert <= WertCode::MaxNachbarn) {
                FahneZurueckgeben(nachbar, ergebnis);
                nachbar.Offen = true;
            }
            if (nachbar.Wert == WertCode::Leer) {
                FahneZurueckgeben(nachbar, ergebnis);
                nachbar.Offen = true;
                nachbar.Wert = WertCode::Kaskade;
                NachbarnAufdecken(sp, zz, ergebnis);
            }
        }
    }
}

// An open cell is drawn as open, so a flag left on it could neither be seen nor removed,
// yet it would keep counting and make the game unwinnable: the cascade takes it back.
void TSpiel::FahneZurueckgeben(TZelle& zelle, TZugErgebnis& ergebnis) {
    if (!zelle.Markiert) {
        return;
    }
    MinenRest = ZaehlerPlus(MinenRest, 1, "MinenRest");
    zelle.Markiert = false;
    ergebnis.MinenTextNeu = MinenTextGilt();
}

TZugErgebnis TSpiel::FahneWechseln(int spalte, int zeile) {
    TZelle& zelle = Zelle(spalte, zeile);
    TZugErgebnis ergebnis;
    if (zelle.Offen && zelle.Wert < WertCode::Mine) {
        ergebnis.Ausgang = Zug::Ignoriert;
        return ergebnis;
    }
    // Counters first: an overflow then leaves the cell and the counters as they were.
    const int trefferSchritt = zelle.Wert == WertCode::Mine ? (zelle.Markiert ? -1 : 1) : 0;
    const int neuTreffer = ZaehlerPlus(Treffer, trefferSchritt, "Treffer");
    const int neuRest = ZaehlerPlus(MinenRest, zelle.Markiert ? 1 : -1, "MinenRest");
    zelle.Markiert = !zelle.Markiert;
    Treffer = neuTreffer;
    MinenRest = neuRest;
    // With more flags than mines the counter keeps showing 0.
    ergebnis.MinenTextNeu = zelle.Markiert ? MinenRest >= 0 : MinenTextGilt();
    ergebnis.Gewonnen = IstGewonnen();
    return ergebnis;
}

void TSpiel::SiegZeigen() {
    for (int zeile = 0; zeile <= MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= MaxSpalte; ++spalte) {
            TZelle& zelle = Zelle(spalte, zeile);
            if (!zelle.Offen && !zelle.Markiert) {
                zelle.Offen = true;
            }
        }
    }
}

void TSpiel::VerlustZeigen() {
    for (int zeile = 0; zeile <= MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= MaxSpalte; ++spalte) {
            TZelle& zelle = Zelle(spalte, zeile);
            if (!zelle.Markiert) {
                zelle.Offen = true;
            } else if (zelle.Wert != WertCode::Mine) {
                zelle.Wert = WertCode::Irrtum;
                zelle.Offen = true;
                zelle.Markiert = false;
            }
        }
    }
}
