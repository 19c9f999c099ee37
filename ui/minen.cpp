#include "minen.h"

#include <QResizeEvent>
#include <chrono>

#include "errorguard.h"
#include "fensterlage.h"
#include "ui_minen.h"

using errorguard::guarded;

namespace {

// Each cell takes its 30 pixels plus a grid line; the sunken frame adds 2 on each side,
// less the line after the last cell, which falls outside.
constexpr int ZellenRaster = 31;
constexpr int GitterZugabe = 3;
constexpr QPoint FensterPosition(477, 81);

std::unique_ptr<RandomSource> ZufallVonDerUhr() {
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    return std::make_unique<SeededRandom>(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
}

}  // namespace

TGrundwart::TGrundwart(std::unique_ptr<RandomSource> zufall, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Grundwart>()), Zufall(std::move(zufall)) {
    Q_INIT_RESOURCE(grundwacht);
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Uhr.setInterval(1000);
    Uhr.setTimerType(Qt::PreciseTimer);
    connect(&Uhr, &QTimer::timeout, this, &TGrundwart::UhrTimer);
    connect(ui->NeuesSpiel1, &QAction::triggered, this, &TGrundwart::StartClick);
    ui->MFeld->setOnDrawCell(
        [this](int col, int row, const QRect& rect, CellState) { MFeldDrawCell(col, row, rect); });
    ui->MFeld->setOnMouseDown([this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        MFeldMouseDown(button, x, y);
    });
    guarded([this] { FormCreate(); });
    // The design's position is lost on the way through uic, which keeps only a window's size.
    // The frame is unknown until the window is shown: the classic one stands in for it.
    const QSize rahmen = size() + QSize(2 * RahmenBreite, 2 * RahmenBreite + TitelHoehe);
    move(FensterLageAmBildschirm(rahmen, FensterPosition));
}

TGrundwart::~TGrundwart() = default;

void TGrundwart::FormCreate() {
    if (!Zufall) {
        Zufall = ZufallVonDerUhr();
    }
    Spiel.MinenZahl = TSpiel::Minen;
    WahlPopupClick();
}

void TGrundwart::WahlPopupClick() {
    Uhr.stop();
    Spiel.BrettEinrichten();
    TDrawGrid& feld = *ui->MFeld;
    feld.setColCount(Spiel.MaxSpalte + 1);
    feld.setRowCount(Spiel.MaxZeile + 1);
    feld.resize(feld.colCount() * ZellenRaster + GitterZugabe,
                feld.rowCount() * ZellenRaster + GitterZugabe);

    // Outer sizes, frame, caption and menu bar included; each row or column beyond 9 adds 30.
    const int hoehe = (feld.rowCount() - 9) * 30 + 450;
    const int breite = (feld.colCount() - 9) * 30 + 326;
    setFixedSize(breite - 2 * RahmenBreite, hoehe - 2 * RahmenBreite - TitelHoehe);

    ui->LabelInfo->move(ui->LabelInfo->x(), feld.y() + feld.height() + 14);
    ui->LabelInfo->resize(feld.width(), ui->LabelInfo->height());
    StartClick();
}

void TGrundwart::StartClick() {
    guarded([this] {
        Spiel.NeuesSpiel(*Zufall);
        ui->LabelInfo->setText(QStringLiteral("Die Grundwacht beginnt!"));
        ui->MFeld->repaintNow();
        ui->MFeld->setEnabled(true);
        MinenTextSchreiben();
        ZeitTextSchreiben();
    });
}

void TGrundwart::MinenTextSchreiben() {
    ui->Label1->setText(QStringLiteral("Minen ") + QString::number(Spiel.MinenRest));
    ui->Label1->adjustSize();
}

void TGrundwart::ZeitTextSchreiben() {
    ui->Label2->setText(QStringLiteral("Zeit ") + QString::number(Spiel.Sekunden) +
                        QStringLiteral(" s"));
    ui->Label2->adjustSize();
}

void TGrundwart::AuswahlLoeschen() {
    ui->MFeld->setSelection(GridRect{});
}

// The bar runs across the top whatever the width, as a top-aligned panel does.
void TGrundwart::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ui->StartLeiste->resize(width(), ui->StartLeiste->height());
}
