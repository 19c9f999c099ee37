#include "tspiel.h"

#include "zaehler.h"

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
    for (int zz = zeile - 1; zz <= zeile + 1; ++zz) {
        for (int sp = spalte - 1; sp <= spalte + 1; ++sp) {
            if (!AufBrett(sp, zz)) {
                continue;
            }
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
    zelle.Markiert = false;
    MinenRest = ZaehlerPlus(MinenRest, 1, "MinenRest");
    ergebnis.MinenTextNeu = MinenTextGilt();
}

TZugErgebnis TSpiel::FahneWechseln(int spalte, int zeile) {
    TZelle& zelle = Zelle(spalte, zeile);
    TZugErgebnis ergebnis;
    if (zelle.Offen && zelle.Wert < WertCode::Mine) {
        ergebnis.Ausgang = Zug::Ignoriert;
        return ergebnis;
    }
    const bool mine = zelle.Wert == WertCode::Mine;
    if (zelle.Markiert) {
        zelle.Markiert = false;
        if (mine) {
            Treffer = ZaehlerPlus(Treffer, -1, "Treffer");
        }
        MinenRest = ZaehlerPlus(MinenRest, 1, "MinenRest");
        ergebnis.MinenTextNeu = MinenTextGilt();
    } else {
        zelle.Markiert = true;
        if (mine) {
            Treffer = ZaehlerPlus(Treffer, 1, "Treffer");
        }
        MinenRest = ZaehlerPlus(MinenRest, -1, "MinenRest");
        // With more flags than mines the counter keeps showing 0.
        ergebnis.MinenTextNeu = MinenRest >= 0;
    }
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
