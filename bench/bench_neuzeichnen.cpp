// Repaints of the board into the window's backing store. BM_Neuzeichnen paints all 256 cells
// through the window's draw-cell handler, as Qt asks for on an expose, on a board with cells
// in every state and on a board uncovered to the last cell and full of digits; BM_MitRahmen
// paints the mixed board with the widget's frame, as an expose of the window does. BM_Zug is the
// repaint of a move: a flag planted or taken away, the looks of all cells compared and the one
// cell that looks different painted. BM_AllesAnders is a move's repaint where every cell looks
// different, as after a lost game: the full board of digits and a covered one by turns.
// BM_Uhr is the clock's tick with its label's paint, which a press may meet once a second.
//
// The floor, BM_Boden, is what no board can undercut: a bare widget in the board's place on
// the same backing store that draws one picture per cell at whole device pixels, each rendered
// once per look at the device pixel ratio, for the whole board and for one cell. Every
// benchmark of the game measures its floor again right after it, in the same run, and reports
// the ratio: xBoden to the floor's whole board (one cell for BM_Zug), xNeuzeichnen to a whole
// repaint of the same board of digits for BM_AllesAnders.
//
// The scale is the environment's, and every scale has its own floor: the figures at 100 %,
// 125 %, 150 % and 200 % come from four runs, each with QT_SCALE_FACTOR set to its scale.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <map>
#include <vector>

#include "anwendung.h"
#include "errorguard.h"
#include "tdrawgrid.h"
#include "test_grundwart.h"
#include "zellansicht.h"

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
    QCoreApplication::processEvents();
    return *fenster.findChild<TDrawGrid*>(QStringLiteral("MFeld"));
}

// The CPU time of this thread, in microseconds, as Google Benchmark counts it.
double CpuMikros() {
    timespec jetzt{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &jetzt);
    return static_cast<double>(jetzt.tv_sec) * 1e6 + static_cast<double>(jetzt.tv_nsec) / 1e3;
}

// The floor: in the board's client area, one picture per cell and nothing else, each copied
// as it is to the whole device pixel nearest to the cell's corner. Each picture is a cell with
// the grid lines right of it and below it, taken once per look from the game's own paint of
// the board.
class Boden : public QWidget {
public:
    Boden(TDrawGrid& feld, const TSpiel& spiel) : QWidget(feld.parentWidget()), feld_(feld) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QRect(feld.pos() + feld.contentsRect().topLeft(), feld.contentsRect().size()));
        const QImage brett = feld.paintToImage();
        const qreal faktor = brett.devicePixelRatio();
        const int raster = feld.cellRect(1, 0).left();
        const QSize geraet = (QSizeF(raster, raster) * faktor).toSize();
        for (int zeile = 0; zeile < feld.rowCount(); ++zeile) {
            for (int spalte = 0; spalte < feld.colCount(); ++spalte) {
                const TAnsicht ansicht = ZellAnsicht(spiel.Zelle(spalte, zeile));
                ansichten_.push_back(ansicht);
                if (bilder_.count(ansicht) == 0) {
                    const QPoint ecke =
                        (QPointF(feld.cellRect(spalte, zeile).topLeft()) * faktor).toPoint();
                    QImage bild = brett.copy(QRect(ecke, geraet));
                    bild.setDevicePixelRatio(1);
                    bilder_[ansicht] = QPixmap::fromImage(bild);
                }
            }
        }
        hide();
    }

    // CPU microseconds per repaint of `bereich`, over `mal` repaints.
    double Messen(const QRect& bereich, benchmark::IterationCount mal) {
        show();
        raise();
        QCoreApplication::processEvents();
        const double start = CpuMikros();
        for (benchmark::IterationCount i = 0; i < mal; ++i) {
            repaint(bereich);
        }
        const double zeit = (CpuMikros() - start) / static_cast<double>(mal);
        hide();
        QCoreApplication::processEvents();
        return zeit;
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override {
        QPainter maler(this);
        const QTransform zumGeraet = maler.deviceTransform();
        // In device pixels from here on.
        maler.setWorldTransform(zumGeraet.inverted() * maler.worldTransform());
        const QRect bereich = ereignis->rect();
        for (int zeile = 0; zeile < feld_.rowCount(); ++zeile) {
            for (int spalte = 0; spalte < feld_.colCount(); ++spalte) {
                const QRect zelle = feld_.cellRect(spalte, zeile);
                if (zelle.intersects(bereich)) {
                    const auto zahl = static_cast<std::size_t>(feld_.cellIndex(spalte, zeile));
                    maler.drawPixmap(zumGeraet.map(QPointF(zelle.topLeft())).toPoint(),
                                     bilder_[ansichten_[zahl]]);
                }
            }
        }
    }

private:
    TDrawGrid& feld_;
    std::vector<TAnsicht> ansichten_;
    std::map<TAnsicht, QPixmap> bilder_;
};

// The floor's figure beside the game's, from as many repaints as the game's loop ran.
void MitBoden(benchmark::State& state, double spielMikros, TestGrundwart& fenster, TDrawGrid& feld,
              const QRect& bereich) {
    Boden boden(feld, fenster.Spiel());
    const double bodenMikros =
        boden.Messen(bereich, std::min<benchmark::IterationCount>(state.iterations(), 20000));
    state.counters["Boden_us"] = bodenMikros;
    state.counters["xBoden"] = spielMikros / bodenMikros;
}

QRect GanzesBrett(const TDrawGrid& feld) {
    return {QPoint(0, 0), feld.contentsRect().size()};
}

void BM_Boden(benchmark::State& state, bool ganz) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern(GemischtesBrett);
    TDrawGrid& feld = Gezeigt(fenster);
    Boden boden(feld, fenster.Spiel());
    const QRect bereich = ganz ? GanzesBrett(feld) : feld.cellRect(3, 3);
    boden.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        boden.repaint(bereich);
    }
}
BENCHMARK_CAPTURE(BM_Boden, ganz, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Boden, zelle, false)->Unit(benchmark::kMicrosecond);

void BM_Neuzeichnen(benchmark::State& state, void (*brett)(TSpiel&)) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern(brett);
    state.counters["Ziffern"] = Ziffern(fenster.Spiel());
    TDrawGrid& feld = Gezeigt(fenster);
    const double start = CpuMikros();
    for (auto _ : state) {
        feld.repaint(feld.contentsRect());
    }
    const double spielMikros = (CpuMikros() - start) / static_cast<double>(state.iterations());
    MitBoden(state, spielMikros, fenster, feld, GanzesBrett(feld));
}
BENCHMARK_CAPTURE(BM_Neuzeichnen, gemischt, GemischtesBrett)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Neuzeichnen, ziffern, ZiffernBrett)->Unit(benchmark::kMicrosecond);

// The whole widget, frame included, as Qt paints it when the window is exposed.
void BM_MitRahmen(benchmark::State& state) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern(GemischtesBrett);
    TDrawGrid& feld = Gezeigt(fenster);
    const double start = CpuMikros();
    for (auto _ : state) {
        feld.repaint();
    }
    const double spielMikros = (CpuMikros() - start) / static_cast<double>(state.iterations());
    MitBoden(state, spielMikros, fenster, feld, GanzesBrett(feld));
}
BENCHMARK(BM_MitRahmen)->Unit(benchmark::kMicrosecond);

void BM_Zug(benchmark::State& state) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern([](TSpiel& spiel) {
        GemischtesBrett(spiel);
        spiel.Zelle(3, 3).Offen = false;
    });
    TDrawGrid& feld = Gezeigt(fenster);
    const double start = CpuMikros();
    for (auto _ : state) {
        fenster.SpielAendern([](TSpiel& spiel) {
            TZelle& zelle = spiel.Zelle(3, 3);
            zelle.Markiert = !zelle.Markiert;
        });
    }
    const double spielMikros = (CpuMikros() - start) / static_cast<double>(state.iterations());
    MitBoden(state, spielMikros, fenster, feld, feld.cellRect(3, 3));
}
BENCHMARK(BM_Zug)->Unit(benchmark::kMicrosecond);

void BM_AllesAnders(benchmark::State& state) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    fenster.SpielAendern(ZiffernBrett);
    TDrawGrid& feld = Gezeigt(fenster);
    bool offen = true;
    const double start = CpuMikros();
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
    const double spielMikros = (CpuMikros() - start) / static_cast<double>(state.iterations());
    fenster.SpielAendern([](TSpiel& spiel) {
        for (auto& spalte : spiel.Feld) {
            for (TZelle& zelle : spalte) {
                zelle.Offen = true;
            }
        }
    });
    const double neuStart = CpuMikros();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        feld.repaint(feld.contentsRect());
    }
    state.counters["xNeuzeichnen"] =
        spielMikros / ((CpuMikros() - neuStart) / static_cast<double>(state.iterations()));
    MitBoden(state, spielMikros, fenster, feld, GanzesBrett(feld));
}
BENCHMARK(BM_AllesAnders)->Unit(benchmark::kMicrosecond);

// The clock's tick as a player's press may meet it: the second counted, the caption set and
// the clock's label painted.
void BM_Uhr(benchmark::State& state) {
    TestGrundwart fenster(std::make_unique<SeededRandom>(7));
    Gezeigt(fenster);
    fenster.Uhr().start();
    QLabel& uhr = *fenster.findChild<QLabel*>(QStringLiteral("Label2"));
    for (auto _ : state) {
        QTimerEvent tick(fenster.Uhr().timerId());
        QCoreApplication::sendEvent(&fenster.Uhr(), &tick);
        uhr.repaint();
    }
}
BENCHMARK(BM_Uhr)->Unit(benchmark::kMicrosecond);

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
