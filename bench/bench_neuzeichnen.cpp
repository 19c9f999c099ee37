// One full repaint of the board: all 256 cells through the window's draw-cell handler into
// the grid's double buffer, from a board with cells in every state.
#include <benchmark/benchmark.h>
#include <QWindow>

#include "anwendung.h"
#include "errorguard.h"
#include "minen.h"

namespace {

void GemischtesBrett(TSpiel& spiel) {
    for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
        for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
            TZelle& zelle = spiel.Zelle(spalte, zeile);
            switch ((spalte + zeile * 3) % 4) {
                case 0:
                    zelle.Offen = true;
                    break;
                case 1:
                    zelle.Markiert = true;
                    break;
                case 2:
                    zelle.Offen = zelle.Wert == WertCode::Leer;
                    if (zelle.Offen) {
                        zelle.Wert = WertCode::Kaskade;
                    }
                    break;
                default:
                    break;
            }
        }
    }
}

void BM_Neuzeichnen(benchmark::State& state) {
    TGrundwart fenster(std::make_unique<SeededRandom>(7));
    GemischtesBrett(fenster.Spiel);
    fenster.show();
    // Only an exposed window paints; until then a repaint returns at once.
    while (!fenster.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    TDrawGrid& feld = *fenster.findChild<TDrawGrid*>(QStringLiteral("MFeld"));
    for (auto _ : state) {
        feld.repaintNow();
    }
}
BENCHMARK(BM_Neuzeichnen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    errorguard::setReporter([](const QString& message) { qFatal("%s", qPrintable(message)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
