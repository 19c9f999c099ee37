#pragma once

#include <QLabel>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

// The counter, the clock and the status line as a screen reader finds them: one status bar,
// though on the screen the status line stands below the board, apart from the panel at the top.
// The panel reads as the bar, its extent stretched over the status line; the area that holds
// the board and the panel shows the reader those two and nothing else, so the picture holders
// stay unseen.
//
// Made once the window definition has built the window: it gives the window, the area, the
// panel and the labels the interfaces a reader meets, in place of those Qt made for them while
// they were built.
//
// It is also the game's voice for what the board's keys ask to hear (a cell's neighbours, an
// edge): an announcement, as a notification of the bar that shows nothing.
class TStatusleiste : public QObject {
    Q_OBJECT

public:
    struct TTeile {
        QWidget* Bereich;         // the area under the menu bar
        QWidget* Feld;            // the board
        QWidget* Leiste;          // the panel the counter and the clock sit on
        QList<QLabel*> Anzeigen;  // the bar's labels, in reading order
        QLabel* Meldung;          // the one of them that states how the game stands
    };

    // Lives as a child of the window; the bar reads as `name`.
    TStatusleiste(QWidget& fenster, const QString& name, const TTeile& teile);

    // Speaks a text now, to a screen reader if one listens.
    void Sagen(const QString& text);
    const QString& Ansage() const { return ansage_; }

private:
    QString ansage_;
};
