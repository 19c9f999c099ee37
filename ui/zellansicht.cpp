/*
 * Reduces a cell to a single look, testing Offen before Wert so that a covered cell gives away
 * nothing of its value.
 */
#include "zellansicht.h"

TAnsicht ZellAnsicht(const TZelle& zelle) {
    if (!zelle.Offen) {
        return zelle.Markiert ? TAnsicht::Fahne : TAnsicht::Verdeckt;
    }
    switch (zelle.Wert) {
        case WertCode::Leer:
            return TAnsicht::Leer;
        case WertCode::Mine:
            return TAnsicht::Mine;
        case WertCode::Bumms:
            return TAnsicht::Bumms;
        case WertCode::Irrtum:
            return TAnsicht::Irrtum;
        default:
            if (zelle.Wert >= 1 && zelle.Wert <= WertCode::MaxNachbarn) {
                // Needs the digit looks in unbroken order: a Wert of 3 gives Ziffer1 + 2, which is
                // Ziffer3.
                return static_cast<TAnsicht>(static_cast<int>(TAnsicht::Ziffer1) + zelle.Wert - 1);
            }
            return TAnsicht::Kaskade;
    }
}
