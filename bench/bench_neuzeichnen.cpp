// One full repaint of the board: all 256 cells through the window's draw-cell handler into
// the window's backing store, on a board with cells in every state and on a board uncovered
// to the last cell and full of digits.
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

// 90 mines leave hardly a cell without one next to it: some 160 digits of every value.
void ZiffernBrett(TSpiel& spiel) {
    spiel.MinenZahl = 90;
    SeededRandom zufall(11);
    spiel.NeuesFeld(zufall);
    for (auto& spalte : spiel.Feld) {
        for (TZelle& zelle : spalte) {
            zelle.Offen = true;
        }
    }
}

int Ziffern(const TSpiel& spiel) {
    int ziffern = 0;
    for (const auto& spalte : spiel.Feld) {
        for (const TZelle& zelle : spalte) {
            ziffern += zelle.Offen && zelle.Wert >= 1 && zelle.Wert <= WertCode::MaxNachbarn;
        }
    }
    return ziffern;
}

void BM_Neuzeichnen(benchmark::State& state, void (*brett)(TSpiel&)) {
    TGrundwart fenster(std::make_unique<SeededRandom>(7));
    brett(fenster.Spiel);
    state.counters["Ziffern"] = Ziffern(fenster.Spiel);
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
BENCHMARK_CAPTURE(BM_Neuzeichnen, gemischt, GemischtesBrett)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Neuzeichnen, ziffern, ZiffernBrett)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt's offscreen platform unless a display is asked for, to see what a real X server adds.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    errorguard::setReporter([](const QString& message) { qFatal("%s", qPrintable(message)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
