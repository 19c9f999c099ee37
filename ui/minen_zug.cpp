#include "errorguard.h"
#include "minen.h"
#include "paintwithnextframe.h"
#include "ui_minen.h"
#include "vorlesen.h"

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
        // A number on the edge comes with its neighbours, as it does when a key reaches it; a
        // cascade's news is how much it uncovered.
        const auto nachbarnSagen = [&] {
            ui_->MFeld->setCellNews(Vorgelesen(ZahlNachbarn(Spiel, c, r), c, r));
        };
        if (zug.Ausgang == Zug::Ignoriert) {
            nachbarnSagen();
            return;
        }
        if (!zug.Gewonnen) {
            const int aufgedeckt = BrettZeigen();
            if (Button != Qt::RightButton && aufgedeckt > 1 && !zug.Verloren) {
                ui_->MFeld->setCellNews(QStringLiteral("%1 Zellen aufgedeckt").arg(aufgedeckt));
            } else if (!zug.Verloren) {
                nachbarnSagen();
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

int TGrundwart::BrettZeigen() {
    const TDrawGrid& feld = *ui_->MFeld;
    const auto zellen = static_cast<std::size_t>(Spiel.MaxSpalte + 1) *
                        static_cast<std::size_t>(Spiel.MaxZeile + 1);
    const bool alle = gezeigt_.size() != zellen;
    gezeigt_.resize(zellen);
    QList<QPoint> geaendert;
    for (int zeile = 0; zeile <= Spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= Spiel.MaxSpalte; ++spalte) {
            const TAnsicht ansicht = ZellAnsicht(Spiel.Zelle(spalte, zeile));
            TAnsicht& vorher = gezeigt_[static_cast<std::size_t>(feld.cellIndex(spalte, zeile))];
            if (alle || ansicht != vorher) {
                vorher = ansicht;
                geaendert.append({spalte, zeile});
            }
        }
    }
    ui_->MFeld->cellsChanged(geaendert);
    return static_cast<int>(geaendert.size());
}

void TGrundwart::AuswahlLoeschen() {
    ui_->MFeld->setSelection(GridRect{});
}

void TGrundwart::MFeldDrawCell(int ACol, int ARow, QRect Rect, Canvas& canvas) {
    errorguard::guarded([&] {
        AuswahlLoeschen();
        ZelleZeichnen(canvas, Rect, ZellAnsicht(Spiel.Zelle(ACol, ARow)), bilder_);
    });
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
