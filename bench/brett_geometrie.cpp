// Where the game's board lies, as its own grid lays it out, for the benchmarks that press it
// from outside: prints the first cell's corner in the window's client area, the board's size,
// the pitch from cell to cell and a cell's size, in pixels, on one line.
#include <QPoint>
#include <cstdio>

#include "anwendung.h"
#include "minen.h"
#include "tdrawgrid.h"

int main(int argc, char* argv[]) {
    // The layout is the design's and the grid's, the same on any platform; this one needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    TGrundwart fenster;
    fenster.show();
    const auto& feld = *fenster.findChild<TDrawGrid*>(QStringLiteral("MFeld"));
    const QPoint ecke = feld.mapTo(&fenster, feld.contentsRect().topLeft());
    const QRect erste = feld.cellRect(0, 0);
    std::printf("%d %d %d %d %d %d\n", ecke.x(), ecke.y(), feld.contentsRect().width(),
                feld.contentsRect().height(), feld.cellRect(1, 0).left() - erste.left(),
                erste.width());
    return 0;
}
