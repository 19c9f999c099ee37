#include "errorguard.h"
#include "minen.h"
#include "paintwithnextframe.h"
#include "statusleiste.h"
#include "ui_minen.h"

void TGrundwart::MFeldMouseDown(Qt::MouseButton Button, int X, int Y) {
    errorguard::guarded([&] {
        AuswahlLoeschen();
        // Any press starts a stopped clock; a running one keeps its rhythm.
        if (!Uhr.isActive()) {
            Uhr.start();
        }
        const QPoint zelle = ui_->MFeld->cellAt({X, Y});
        const int c = zelle.x();
        const int r = zelle.y();
        if (c < 0 || r < 0 || c > Spiel.MaxSpalte || r > Spiel.MaxZeile) {
            return;
        }
        const TZugErgebnis zug =
            Button == Qt::RightButton ? Spiel.FahneWechseln(c, r) : Spiel.ZelleOeffnen(c, r);
        if (zug.Ausgang == Zug::Ignoriert) {
            return;
        }
        if (!zug.Gewonnen) {
            BrettZeigen();
        }
        // After the board's repaint: laid out first, the caption would hold the board's pixels
        // back and go to the screen with them.
        if (zug.MinenTextNeu) {
            PaintWithNextFrame zaehler(*ui_->Label1);
            MinenTextSchreiben();
        }
        if (zug.Gewonnen) {
            SiegAnzeigen();
        } else if (zug.Verloren) {
            VerlustAnzeigen();
        }
    });
}

void TGrundwart::SiegAnzeigen() {
    Uhr.stop();
    Spiel.SiegZeigen();
    BrettBeenden();
    ui_->LabelInfo->setText(QStringLiteral("Gewonnen! Alle Minen gefunden."));
    statusleiste_->Melden();
}

void TGrundwart::VerlustAnzeigen() {
    Uhr.stop();
    Spiel.VerlustZeigen();
    BrettBeenden();
    ui_->LabelInfo->setText(QStringLiteral("Leider verloren!"));
    statusleiste_->Melden();
}

// The finished board stays on view but takes no more presses until a new game. Disabled, it
// loses the focus, which Qt reports as the board's; the pressed cell is reported after that, so
// a reader speaks the cell rather than the board before the end is told.
void TGrundwart::BrettBeenden() {
    BrettZeigen();
    ui_->MFeld->setEnabled(false);
    ui_->MFeld->reportCurrentCell();
}

void TGrundwart::UhrTimer() {
    errorguard::guarded([this] {
        Spiel.SekundeZaehlen();
        ZeitTextSchreiben();
    });
}
