#include "minen.h"

#include <QResizeEvent>
#include <chrono>

#include "captionsizer.h"
#include "errorguard.h"
#include "fensterlage.h"
#include "ui_minen.h"

using errorguard::guarded;

namespace {

constexpr QPoint FensterPosition(477, 81);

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
    KomponentenErgaenzen();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Uhr.setInterval(1000);
    Uhr.setTimerType(Qt::PreciseTimer);
    connect(&Uhr, &QTimer::timeout, this, &TGrundwart::UhrTimer);
    connect(ui_->NeuesSpiel1, &QAction::triggered, this, &TGrundwart::StartClick);
    ui_->MFeld->setOnDrawCell([this](Canvas& canvas, int col, int row, const QRect& rect,
                                     CellState) { MFeldDrawCell(col, row, rect, canvas); });
    ui_->MFeld->setOnMouseDown([this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        MFeldMouseDown(button, x, y);
    });
    guarded([this] { FormCreate(); });
    // The design's position is lost on the way through uic, which keeps only a window's size.
    // The frame is unknown until the window is shown: the classic one stands in for it.
    const QSize rahmen = size() + QSize(2 * RahmenBreite, 2 * RahmenBreite + TitelHoehe);
    move(FensterLageAmBildschirm(rahmen, FensterPosition));
}

TGrundwart::~TGrundwart() = default;

// What the design cannot hold: the counters' face is 19 pixels high, a size Designer does not
// keep, and the counters size themselves to their captions.
void TGrundwart::KomponentenErgaenzen() {
    for (QLabel* zaehler : {ui_->Label1, ui_->Label2}) {
        QFont schrift = zaehler->font();
        schrift.setPixelSize(19);
        zaehler->setFont(schrift);
    }
    minenText_ = std::make_unique<CaptionSizer>(*ui_->Label1);
    zeitText_ = std::make_unique<CaptionSizer>(*ui_->Label2);
    bilder_ = {ui_->Leer->pixmap(), ui_->Fahne->pixmap(), ui_->Mine->pixmap(), ui_->Bumms->pixmap(),
               ui_->Irrtum->pixmap()};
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
        ui_->LabelInfo->setText(QStringLiteral("Die Grundwacht beginnt!"));
        ui_->MFeld->repaintNow();
        ui_->MFeld->setEnabled(true);
        MinenTextSchreiben();
        ZeitTextSchreiben();
    });
}

void TGrundwart::MinenTextSchreiben() {
    minenText_->setText(QStringLiteral("Minen ") + QString::number(Spiel.MinenRest));
}

void TGrundwart::ZeitTextSchreiben() {
    zeitText_->setText(QStringLiteral("Zeit ") + QString::number(Spiel.Sekunden) +
                       QStringLiteral(" s"));
}

void TGrundwart::AuswahlLoeschen() {
    ui_->MFeld->setSelection(GridRect{});
}

// The bar runs across the top whatever the width, as a top-aligned panel does.
void TGrundwart::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ui_->StartLeiste->resize(width(), ui_->StartLeiste->height());
}
