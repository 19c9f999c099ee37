#include "errorguard.h"
#include "minen.h"
#include "ui_minen.h"

void TGrundwart::MFeldMouseDown(Qt::MouseButton Button, int X, int Y) {
    errorguard::guarded([&] {
        AuswahlLoeschen();
        // Any press starts a stopped clock; a running one keeps its rhythm.
        if (!Uhr_.isActive()) {
            Uhr_.start();
        }
        const QPoint zelle = ui->MFeld->cellAt({X, Y});
        const int c = zelle.x();
        const int r = zelle.y();
        if (c < 0 || r < 0 || c > Spiel_.MaxSpalte || r > Spiel_.MaxZeile) {
            return;
        }
        const TZugErgebnis zug =
            Button == Qt::RightButton ? Spiel_.FahneWechseln(c, r) : Spiel_.ZelleOeffnen(c, r);
        if (zug.Ausgang == Zug::Ignoriert) {
            return;
        }
        if (zug.MinenTextNeu) {
            MinenTextSchreiben();
        }
        if (zug.Gewonnen) {
            Gewonnen();
            return;
        }
        ui->MFeld->repaintNow();
        if (Spiel_.Verloren) {
            Verloren();
        }
    });
}

void TGrundwart::Gewonnen() {
    Uhr_.stop();
    Spiel_.SiegZeigen();
    BrettBeenden();
    ui->LabelInfo->setText(QStringLiteral("Gewonnen! Alle Minen gefunden."));
}

void TGrundwart::Verloren() {
    Uhr_.stop();
    Spiel_.VerlustZeigen();
    BrettBeenden();
    ui->LabelInfo->setText(QStringLiteral("Leider verloren!"));
}

// The finished board stays on view but takes no more presses until a new game.
void TGrundwart::BrettBeenden() {
    ui->MFeld->repaintNow();
    ui->MFeld->setEnabled(false);
}

void TGrundwart::UhrTimer() {
    errorguard::guarded([this] {
        Spiel_.SekundeZaehlen();
        ZeitTextSchreiben();
    });
}
