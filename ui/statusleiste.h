#pragma once

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The counter, the clock and the status line as a screen reader finds them: one status bar,
// though on the screen the status line stands below the board, apart from the bar at the top.
// It paints nothing; it only gives assistive technology the window's shape as a player
// understands it. The area that holds the board and the bar shows the reader those two and
// nothing else: not the picture holders, not the panel the counters sit on.
//
// It is made before the window definition builds the window and given the parts after: a
// reader that asked for a part in between meets it anew then.
//
// It is also the game's voice for what the board's keys ask to hear (a cell's neighbours, an
// edge): an announcement, as a notification of the bar that shows nothing.
class TStatusleiste : public QObject {
    Q_OBJECT

public:
    struct TTeile {
        QPointer<QWidget> Bereich;         // the area that holds the board and the parts of the bar
        QPointer<QWidget> Feld;            // the board
        QList<QPointer<QLabel>> Anzeigen;  // the labels of the bar, in reading order
        QPointer<QLabel> Meldung;  // the label that states how the game stands, one of Anzeigen
    };

    // Lives as a child of the window; the window's accessible tree takes its shape once
    // ZugangEinrichten() has run and the parts are set.
    TStatusleiste(QWidget& fenster, QString name);
    void TeileSetzen(TTeile teile);

    // Makes the window, its client area, the bar and its labels answer a screen reader as
    // described above; installing it again changes nothing.
    static void ZugangEinrichten();

    // Speaks a text now, to a screen reader if one listens.
    void Sagen(const QString& text);
    const QString& Ansage() const { return ansage_; }

    // The status bar of the window a widget belongs to, if that window has one.
    static TStatusleiste* Von(const QWidget& komponente);

    const QString& Name() const { return name_; }
    const TTeile& Teile() const { return teile_; }
    QWidget* Fenster() const;

private:
    QString name_;
    TTeile teile_;
    QObject* ansageTraeger_;  // what a reader finds speaking
    QString ansage_;
};
