#include <QTimer>
#include <optional>

#include "errorguard.h"
#include "minen.h"
#include "ui_minen.h"

namespace {

// The board's synchronous repaint is a move's answer on the screen. Qt's repaint also paints
// every other widget that waits for a paint, so a counter with a new caption would hold the
// board back, and painting it right after would still compete with the board's pixels on
// their way to the screen. Its caption changes at once; it is painted with the next frame.
class SpaeterMalen {
public:
    // Milliseconds to the next frame, as Qt's own frame requests count them.
    static constexpr int NaechstesBild = 5;

    explicit SpaeterMalen(QWidget& komponente) : komponente_(komponente) {
        komponente_.setUpdatesEnabled(false);
    }
    ~SpaeterMalen() {
        QWidget* komponente = &komponente_;
        QTimer::singleShot(NaechstesBild, komponente,
                           [komponente] { komponente->setUpdatesEnabled(true); });
    }
    SpaeterMalen(const SpaeterMalen&) = delete;
    SpaeterMalen& operator=(const SpaeterMalen&) = delete;

private:
    QWidget& komponente_;
};

}  // namespace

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
        std::optional<SpaeterMalen> zaehler;
        if (zug.MinenTextNeu) {
            zaehler.emplace(*ui_->Label1);
            MinenTextSchreiben();
        }
        if (zug.Gewonnen) {
            SiegAnzeigen();
            return;
        }
        ui_->MFeld->repaintNow();
        if (zug.Verloren) {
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

// The finished board stays on view but takes no more presses until a new game.
void TGrundwart::BrettBeenden() {
    ui_->MFeld->repaintNow();
    ui_->MFeld->setEnabled(false);
}

void TGrundwart::UhrTimer() {
    errorguard::guarded([this] {
        Spiel.SekundeZaehlen();
        ZeitTextSchreiben();
    });
}
