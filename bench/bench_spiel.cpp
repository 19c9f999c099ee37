#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "tspiel.h"

namespace {

TSpiel Eingerichtet() {
    TSpiel spiel;
    spiel.BrettEinrichten();
    return spiel;
}

void BM_NeuesFeld(benchmark::State& state) {
    TSpiel spiel = Eingerichtet();
    SeededRandom zufall(20240601);
    for (auto _ : state) {
        spiel.NeuesFeld(zufall);
        benchmark::DoNotOptimize(spiel.Feld.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NeuesFeld);

// One mine in the corner (0, 0): opening (15, 15) cascades over all 252 empty cells.
TSpiel KaskadenBrett() {
    TSpiel spiel = Eingerichtet();
    spiel.MinenZahl = 1;
    spiel.MinenRest = 1;
    spiel.Zelle(0, 0).Wert = WertCode::Mine;
    spiel.Zelle(1, 0).Wert = 1;
    spiel.Zelle(0, 1).Wert = 1;
    spiel.Zelle(1, 1).Wert = 1;
    return spiel;
}

// Each iteration restores the covered board by copying a prepared TFeld into the game, so
// the figure includes that copy. Kopie_ns is the copy alone, measured after the run, and
// ohneKopie_ns the cascade with it taken out.
void BM_GroessteKaskade(benchmark::State& state) {
    TSpiel spiel = KaskadenBrett();
    const TFeld vorlage = spiel.Feld;
    const auto anfang = std::chrono::steady_clock::now();
    for (auto _ : state) {
        spiel.Feld = vorlage;
        benchmark::DoNotOptimize(spiel.ZelleOeffnen(15, 15));
        benchmark::ClobberMemory();
    }
    const double gesamt =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - anfang).count();
    if (spiel.Zelle(0, 15).Wert != WertCode::Kaskade) {
        state.SkipWithError("die Kaskade hat das Brett nicht geoeffnet");
        return;
    }

    const std::int64_t kopien = std::max<std::int64_t>(state.iterations(), 1000);
    const auto kopieAnfang = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < kopien; ++i) {
        spiel.Feld = vorlage;
        benchmark::DoNotOptimize(spiel.Feld.data());
        benchmark::ClobberMemory();
    }
    const double kopie =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - kopieAnfang)
            .count() /
        static_cast<double>(kopien);
    state.counters["Kopie_ns"] = kopie;
    state.counters["ohneKopie_ns"] =
        gesamt / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1)) - kopie;
}
BENCHMARK(BM_GroessteKaskade);

// One whole game: a deal, then a player who visits the cells in random order, opening the
// safe ones and flagging the mines but erring now and then (opening a mine, or flagging a
// safe cell and taking the flag back at the end). Cells a cascade already opened are still
// pressed, so the game includes ignored moves.
void BM_Zufallsspiel(benchmark::State& state) {
    TSpiel spiel = Eingerichtet();
    SeededRandom geben(7);
    std::mt19937_64 zufall(11);
    std::uniform_int_distribution<int> prozent(0, 99);
    std::array<int, 256> reihenfolge{};
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::vector<int> falsch;
    std::int64_t zuege = 0;
    std::int64_t siege = 0;
    for (auto _ : state) {
        spiel.NeuesSpiel(geben);
        std::shuffle(reihenfolge.begin(), reihenfolge.end(), zufall);
        falsch.clear();
        bool gewonnen = false;
        for (int zelle : reihenfolge) {
            const int spalte = zelle / 16;
            const int zeile = zelle % 16;
            const bool mine = spiel.Zelle(spalte, zeile).Wert == WertCode::Mine;
            const bool irrtum = prozent(zufall) < 2;
            ++zuege;
            if (mine != irrtum) {
                gewonnen = spiel.FahneWechseln(spalte, zeile).Gewonnen;
                if (irrtum) {
                    falsch.push_back(zelle);
                }
            } else {
                gewonnen = spiel.ZelleOeffnen(spalte, zeile).Gewonnen;
            }
            if (gewonnen || spiel.Verloren) {
                break;
            }
        }
        for (std::size_t i = 0; !gewonnen && !spiel.Verloren && i < falsch.size(); ++i) {
            ++zuege;
            gewonnen = spiel.FahneWechseln(falsch[i] / 16, falsch[i] % 16).Gewonnen;
        }
        siege += gewonnen;
        benchmark::DoNotOptimize(gewonnen);
    }
    state.counters["Zuege"] =
        benchmark::Counter(static_cast<double>(zuege), benchmark::Counter::kAvgIterations);
    state.counters["Siege"] =
        benchmark::Counter(static_cast<double>(siege), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Zufallsspiel);

}  // namespace
