#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <vector>

#include "tspiel.h"
#include "vorlesen.h"
#include "zellansicht.h"
#include "zellbild.h"

class Canvas;
struct CellState;
class CaptionSizer;
class TStatusleiste;
namespace Ui {
class Grundwart;
}

// The game's window. It owns the game state for its whole life and turns presses, ticks
// and the menu command into moves of the rules, then shows their outcome. Start-up runs
// FormCreate -> WahlPopupClick -> StartClick; after that every handler runs on an event:
// MFeldMouseDown for a press on the board, MFeldDrawCell when the grid needs a look's picture,
// UhrTimer once a second while the clock runs, StartClick for "Neues Spiel". Its components
// carry the names of the window definition, so they can be found by name.
// What a cell looks like and is called needs no window (zellansicht, zellbild, vorlesen).
class TGrundwart : public QMainWindow {
    Q_OBJECT

public:
    // The random source deals every game; without one the window seeds its own from the clock.
    explicit TGrundwart(std::unique_ptr<RandomSource> zufall = nullptr, QWidget* parent = nullptr);
    ~TGrundwart() override;

    // The classic desktop's frame metrics, which turn the window's outer size into Qt's.
    static constexpr int RahmenBreite = 3;
    static constexpr int TitelHoehe = 19;

protected:
    // The game state and the clock are the window's fields, as the components are; the
    // rules act on Spiel, the handlers start and stop Uhr. Tests reach them, and the
    // handlers, through a subclass.
    TSpiel Spiel;
    QTimer Uhr;

    void StartClick();
    void MFeldDrawCell(Canvas& canvas, int ACol, int ARow, QRect Rect, CellState State);
    void MFeldMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // What a cell shows, as a number the grid keys its cell pictures on: the handler draws the
    // same for the same number.
    int MFeldAnsicht(int ACol, int ARow) const;
    // A cell in words, for a screen reader.
    QString MFeldZellName(int ACol, int ARow) const;
    void UhrTimer();
    void AuswahlLoeschen();
    // Shows the board as the game state has it now: the grid repaints the cells that look
    // different from when it last showed them and tells a screen reader of them. Returns how
    // many changed.
    int BrettZeigen();

    void resizeEvent(QResizeEvent* event) override;
    // The reading keys of the board, which change nothing in the game: N speaks the reader's
    // cell's neighbours, W and Shift+W go to the next covered cell on the edge of the open
    // area, G and Shift+G to the next such cell whose neighbours changed since the reader last
    // heard them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KomponentenErgaenzen();
    void FormCreate();
    void WahlPopupClick();
    void SiegAnzeigen();
    void VerlustAnzeigen();
    void MinenTextSchreiben();
    void ZeitTextSchreiben();
    // The finished board stays on view, and a reader can walk it, but it takes no presses
    // until a new game; the reader hears the end with the pressed cell.
    void BrettBeenden(const QString& ende);
    void MasstabGewechselt();
    void NaechsteRandzelleZeigen(bool rueckwaerts, bool nurGeaenderte);
    // A cell's neighbours line as it goes to the reader, who has heard it then; empty for none.
    QString Vorgelesen(const QString& nachbarn, int spalte, int zeile);

    std::unique_ptr<Ui::Grundwart> ui_;
    std::unique_ptr<RandomSource> zufall_;
    // The grid makes each look's picture from them whenever its style changes.
    TZellBilder bilder_;
    // What each cell showed when the board was last shown, in reading order; empty for a new
    // game, which has shown nothing yet.
    std::vector<TAnsicht> gezeigt_;
    TNachbarnGehoert gehoert_;
    QString startText_;
    // The counters size themselves to their captions.
    std::unique_ptr<CaptionSizer> minenText_;
    std::unique_ptr<CaptionSizer> zeitText_;
    // What a screen reader finds: the counters and the status line as one status bar.
    TStatusleiste* statusleiste_;
};
