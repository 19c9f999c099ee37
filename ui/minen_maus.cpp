#include "errorguard.h"
#include "minen.h"
#include "paintwithnextframe.h"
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
            const int aufgedeckt = BrettZeigen();
            if (Button != Qt::RightButton && aufgedeckt > 1 && !zug.Verloren) {
                ui_->MFeld->setCellNews(QStringLiteral("%1 Zellen aufgedeckt").arg(aufgedeckt));
            }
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
    BrettBeenden(QStringLiteral("Gewonnen! Alle Minen gefunden."));
}

void TGrundwart::VerlustAnzeigen() {
    Uhr.stop();
    Spiel.VerlustZeigen();
    BrettBeenden(QStringLiteral("Leider verloren!"));
}

// One utterance for the cell and the end: a notification of its own would cut the cell short.
void TGrundwart::BrettBeenden(const QString& ende) {
    BrettZeigen();
    ui_->MFeld->setReadOnly(true);
    ui_->LabelInfo->setText(ende);
    ui_->MFeld->setCellNews(ende);
}

void TGrundwart::UhrTimer() {
    errorguard::guarded([this] {
        Spiel.SekundeZaehlen();
        ZeitTextSchreiben();
    });
}
