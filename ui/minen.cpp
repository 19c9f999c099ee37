#include "minen.h"

#include <QBackingStore>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWindow>
#include <chrono>
#include <functional>

#include "captionsizer.h"
#include "errorguard.h"
#include "fensterlage.h"
#include "paintwithnextframe.h"
#include "scalechange.h"
#include "statusleiste.h"
#include "ui_minen.h"
#include "vorlesen.h"

using errorguard::guarded;

namespace {

// The window's corner on the screen, as its design places it: uic keeps only a window's size,
// so the build reads the corner from the design.
constexpr QPoint FensterPosition(GRUNDWART_X, GRUNDWART_Y);

// How to play, as the reader hears it once a game, after the cell it starts on. The board's
// own description says only its size: a reader that speaks the board when the focus comes to
// it would otherwise say this twice.
QString Hilfe() {
    return QStringLiteral(
        "16 × 16 Zellen, 40 Minen. Pfeiltasten wählen eine Zelle, die Ziffern 7, 9, 1 und 3 "
        "schräg, W die nächste verdeckte am Rand, G die nächste geänderte, N nennt ihre "
        "Nachbarn. Linksklick oder Schrägstrich auf dem Ziffernblock deckt sie auf, Rechtsklick "
        "oder Stern setzt oder nimmt eine Fahne.");
}

std::unique_ptr<RandomSource> ZufallVonDerUhr() {
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    return std::make_unique<SeededRandom>(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
}

}  // namespace

TGrundwart::TGrundwart(std::unique_ptr<RandomSource> zufall, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::Grundwart>()), zufall_(std::move(zufall)) {
    Q_INIT_RESOURCE(grundwacht);
    ui_->setupUi(this);
    statusleiste_ = new TStatusleiste(*this, QStringLiteral("Spielstand"),
                                      {.Bereich = ui_->Klientenbereich,
                                       .Feld = ui_->MFeld,
                                       .Leiste = ui_->StartLeiste,
                                       .Anzeigen = {ui_->Label1, ui_->Label2, ui_->LabelInfo},
                                       .Meldung = ui_->LabelInfo});
    KomponentenErgaenzen();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Uhr.setInterval(1000);
    Uhr.setTimerType(Qt::PreciseTimer);
    connect(&Uhr, &QTimer::timeout, this, &TGrundwart::UhrTimer);
    connect(ui_->NeuesSpiel1, &QAction::triggered, this, &TGrundwart::StartClick);
    connect(ui_->MFeld, &TDrawGrid::edgeReached, this,
            [this] { statusleiste_->Sagen(QStringLiteral("Rand")); });
    ui_->MFeld->setOnDrawCell(std::bind_front(&TGrundwart::MFeldDrawCell, this));
    ui_->MFeld->setOnMouseDown(std::bind_front(&TGrundwart::MFeldMouseDown, this));
    ui_->MFeld->setOnCellLook(std::bind_front(&TGrundwart::MFeldAnsicht, this));
    ui_->MFeld->setOnCellName(std::bind_front(&TGrundwart::MFeldZellName, this));
    // Wherever a key takes the reader on the edge, the numbers a player reasons with come with
    // the cell, so walking the edge reads them without a key of their own.
    ui_->MFeld->setOnArrivalNews([this](int col, int row) {
        QString nachbarn;
        guarded([&] { nachbarn = Vorgelesen(RandNachbarn(Spiel, col, row), col, row); });
        return nachbarn;
    });
    ui_->MFeld->setRefusedPressNews(QStringLiteral("Das Spiel ist aus. Alt+N beginnt ein neues."));
    guarded([this] { FormCreate(); });
    onScaleChange(*this, [this] { guarded([this] { MasstabGewechselt(); }); });
    // The frame is unknown until the window is shown: the classic one stands in for it.
    const QSize rahmen = size() + QSize(2 * RahmenBreite, 2 * RahmenBreite + TitelHoehe);
    move(FensterLageAmBildschirm(rahmen, FensterPosition));
}

TGrundwart::~TGrundwart() = default;

// What the design cannot hold: the counters' face is 19 pixels high, a size Designer does not
// keep, and the counters size themselves to their captions. Every new game shows the status
// line's caption of the design again, so it is kept before anything replaces it. The cell
// pictures come from the resources: only the grid shows them.
void TGrundwart::KomponentenErgaenzen() {
    for (QLabel* zaehler : {ui_->Label1, ui_->Label2}) {
        QFont schrift = zaehler->font();
        schrift.setPixelSize(19);
        zaehler->setFont(schrift);
    }
    minenText_ = std::make_unique<CaptionSizer>(*ui_->Label1);
    zeitText_ = std::make_unique<CaptionSizer>(*ui_->Label2);
    startText_ = ui_->LabelInfo->text();
    bilder_ = TZellBilder::AusDenRessourcen();
}

void TGrundwart::FormCreate() {
    if (!zufall_) {
        zufall_ = ZufallVonDerUhr();
    }
    Spiel.MinenZahl = TSpiel::Minen;
    WahlPopupClick();
}

void TGrundwart::WahlPopupClick() {
    Uhr.stop();
    Spiel.BrettEinrichten();
    TDrawGrid& feld = *ui_->MFeld;
    feld.setColCount(Spiel.MaxSpalte + 1);
    feld.setRowCount(Spiel.MaxZeile + 1);
    feld.resize(feld.sizeHint());

    // Outer sizes, frame, caption and menu bar included; each row or column beyond 9 adds 30.
    const int hoehe = (feld.rowCount() - 9) * 30 + 450;
    const int breite = (feld.colCount() - 9) * 30 + 326;
    setFixedSize(breite - 2 * RahmenBreite, hoehe - 2 * RahmenBreite - TitelHoehe);

    ui_->LabelInfo->move(ui_->LabelInfo->x(), feld.y() + feld.height() + 14);
    ui_->LabelInfo->resize(feld.width(), ui_->LabelInfo->height());
    StartClick();
}

void TGrundwart::StartClick() {
    guarded([this] {
        Spiel.NeuesSpiel(*zufall_);
        ui_->LabelInfo->setText(startText_);
        gezeigt_.clear();
        gehoert_.Vergessen();
        BrettZeigen();
        TDrawGrid& feld = *ui_->MFeld;
        feld.setEnabled(true);
        feld.setReadOnly(false);
        MinenTextSchreiben();
        ZeitTextSchreiben();
        // Whatever had the keyboard, the reader starts the game on the board and hears how
        // to play once.
        if (feld.currentCell().x() < 0) {
            feld.setCurrentCell({0, 0});
        }
        feld.setCellNews(Hilfe());
        if (feld.hasFocus()) {
            feld.reportCurrentCell();
        } else {
            feld.setFocus(Qt::OtherFocusReason);
        }
    });
}

void TGrundwart::UhrTimer() {
    guarded([this] {
        Spiel.SekundeZaehlen();
        ZeitTextSchreiben();
    });
}

// A new scale of the screen: the window is to show as it would had it started at that scale.
// Qt keeps the native window's size in device pixels, and the window manager holds it to the
// old size hints; a new native geometry sends both at the new ratio. The corner stays where
// it is on the screen, moved only as far as the larger window needs to fit there.
void TGrundwart::MasstabGewechselt() {
    QWindow* fenster = windowHandle();
    if (fenster == nullptr) {
        return;
    }
    const QMargins rand = fenster->frameMargins();
    const QPoint ecke = FensterLageAmBildschirm(size().grownBy(rand), fenster->framePosition());
    fenster->setGeometry(QRect(ecke + QPoint(rand.left(), rand.top()), size()));
    // Qt resizes the backing store only for a new logical size, and takes the pixels of every
    // opaque widget for still valid: each is to paint anew.
    backingStore()->resize(size());
    for (QWidget* teil : findChildren<QWidget*>()) {
        teil->update();
    }
    update();
}

void TGrundwart::MinenTextSchreiben() {
    minenText_->setText(QStringLiteral("Minen ") + QString::number(Spiel.MinenRest));
}

void TGrundwart::ZeitTextSchreiben() {
    zeitText_->setText(QStringLiteral("Zeit ") + QString::number(Spiel.Sekunden) +
                       QStringLiteral(" s"));
}

void TGrundwart::keyPressEvent(QKeyEvent* event) {
    const TDrawGrid& feld = *ui_->MFeld;
    const QPoint zelle = feld.currentCell();
    const int taste = event->key();
    if (!feld.hasFocus() || zelle.x() < 0 ||
        (taste != Qt::Key_N && taste != Qt::Key_W && taste != Qt::Key_G)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    guarded([&] {
        const bool rueckwaerts = event->modifiers().testFlag(Qt::ShiftModifier);
        if (taste == Qt::Key_N) {
            statusleiste_->Sagen(
                Vorgelesen(NachbarnZeile(Spiel, zelle.x(), zelle.y()), zelle.x(), zelle.y()));
        } else {
            NaechsteRandzelleZeigen(rueckwaerts, taste == Qt::Key_G);
        }
    });
}

void TGrundwart::NaechsteRandzelleZeigen(bool rueckwaerts, bool nurGeaenderte) {
    const QPoint von = ui_->MFeld->currentCell();
    const QPoint naechste = NaechsteRandzelle(Spiel, von.x(), von.y(), rueckwaerts,
                                              nurGeaenderte ? &gehoert_ : nullptr);
    if (naechste.x() < 0) {
        statusleiste_->Sagen(nurGeaenderte
                                 ? QStringLiteral("Keine geänderte Zelle am Rand")
                                 : QStringLiteral("Keine andere verdeckte Zelle am Rand"));
    } else {
        ui_->MFeld->setCurrentCell(
            naechste, Vorgelesen(RandNachbarn(Spiel, naechste.x(), naechste.y()), naechste.x(),
                                 naechste.y()));
    }
}

QString TGrundwart::Vorgelesen(const QString& nachbarn, int spalte, int zeile) {
    if (!nachbarn.isEmpty()) {
        gehoert_.Gehoert(Spiel, spalte, zeile);
    }
    return nachbarn;
}

QString TGrundwart::MFeldZellName(int ACol, int ARow) const {
    return ZellName(Spiel, ACol, ARow);
}

// The bar runs across the top whatever the width, as a top-aligned panel does.
void TGrundwart::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ui_->StartLeiste->resize(width(), ui_->StartLeiste->height());
}

// The grid has found the cell under (X, Y) already: the press made it the reader's cell.
void TGrundwart::MFeldMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                                int /*Y*/) {
    guarded([&] {
        AuswahlLoeschen();
        // Any press starts a stopped clock; a running one keeps its rhythm.
        if (!Uhr.isActive()) {
            Uhr.start();
        }
        const QPoint zelle = ui_->MFeld->currentCell();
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
    const auto zellen = static_cast<std::size_t>(Spiel.MaxSpalte + 1) *
                        static_cast<std::size_t>(Spiel.MaxZeile + 1);
    const bool alle = gezeigt_.size() != zellen;
    gezeigt_.resize(zellen);
    QList<QPoint> geaendert;
    auto vorher = gezeigt_.begin();
    for (int zeile = 0; zeile <= Spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= Spiel.MaxSpalte; ++spalte, ++vorher) {
            const TAnsicht ansicht = ZellAnsicht(Spiel.Zelle(spalte, zeile));
            if (alle || ansicht != *vorher) {
                *vorher = ansicht;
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

void TGrundwart::MFeldDrawCell(Canvas& canvas, int ACol, int ARow, QRect Rect,
                               CellState /*State*/) {
    guarded([&] {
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
