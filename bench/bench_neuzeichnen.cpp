// Repaints of the board into the window's backing store. BM_Neuzeichnen paints all 256 cells
// through the window's draw-cell handler, as Qt asks for on an expose, on a board with cells
// in every state and on a board uncovered to the last cell and full of digits; BM_MitRahmen
// paints the mixed board with the widget's frame, as an expose of the window does. BM_Zug is the
// repaint of a move: a flag planted or taken away, the handler run for every cell, and the one
// cell that looks different painted. BM_AllesAnders is a move's repaint where every cell looks
// different, as after a lost game: the full board of digits and a covered one by turns.
#include <benchmark/benchmark.h>
#include <QWindow>

#include "anwendung.h"
#include "errorguard.h"
#include "tdrawgrid.h"
#include "test_grundwart.h"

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

// Only an exposed window paints; until then a repaint returns at once.
TDrawGrid& Gezeigt(TestGrundwart& fenster) {
    fenster.show();
    while (!fenster.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return *fenster.findChild<TDrawGrid*>(QStringLiteral("MFeld"));
}

void BM_Neuzeichnen(benchmark::State& state, void (*brett)(TSpiel&)) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern(brett);
    state.counters["Ziffern"] = Ziffern(fenster.Spiel());
    TDrawGrid& feld = Gezeigt(fenster);
    for (auto _ : state) {
        feld.repaint(feld.contentsRect());
    }
}
BENCHMARK_CAPTURE(BM_Neuzeichnen, gemischt, GemischtesBrett)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Neuzeichnen, ziffern, ZiffernBrett)->Unit(benchmark::kMicrosecond);

// The whole widget, frame included, as Qt paints it when the window is exposed.
void BM_MitRahmen(benchmark::State& state) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern(GemischtesBrett);
    TDrawGrid& feld = Gezeigt(fenster);
    for (auto _ : state) {
        feld.repaint();
    }
}
BENCHMARK(BM_MitRahmen)->Unit(benchmark::kMicrosecond);

void BM_Zug(benchmark::State& state) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern([](TSpiel& spiel) {
        GemischtesBrett(spiel);
        spiel.Zelle(3, 3).Offen = false;
    });
    Gezeigt(fenster);
    for (auto _ : state) {
        fenster.SpielAendern([](TSpiel& spiel) {
            TZelle& zelle = spiel.Zelle(3, 3);
            zelle.Markiert = !zelle.Markiert;
        });
    }
}
BENCHMARK(BM_Zug)->Unit(benchmark::kMicrosecond);

void BM_AllesAnders(benchmark::State& state) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern(ZiffernBrett);
    Gezeigt(fenster);
    bool offen = true;
    for (auto _ : state) {
        offen = !offen;
        fenster.SpielAendern([offen](TSpiel& spiel) {
            for (auto& spalte : spiel.Feld) {
                for (TZelle& zelle : spalte) {
                    zelle.Offen = offen;
                }
            }
        });
    }
}
BENCHMARK(BM_AllesAnders)->Unit(benchmark::kMicrosecond);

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
