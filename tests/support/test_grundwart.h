#pragma once

#include <QTimer>
#include <utility>

#include "minen.h"

// The window as tests and benchmarks reach into it: its game state and clock stay protected
// in the program, and this subclass is the one place that opens them. A change to
// the game state is shown at once, as a move's would be, so no caller can leave the board on
// the screen behind the state.
class TestGrundwart : public TGrundwart {
public:
    using TGrundwart::TGrundwart;

    const TSpiel& Spiel() const { return TGrundwart::Spiel; }
    QTimer& Uhr() { return TGrundwart::Uhr; }

    // Changes the game with `aenderung(TSpiel&)`, then repaints the board.
    template <typename Aenderung>
    void SpielAendern(Aenderung&& aenderung) {
        std::forward<Aenderung>(aenderung)(TGrundwart::Spiel);
        BrettZeigen();
    }
    void SpielSetzen(TSpiel spiel) {
        SpielAendern([&](TSpiel& s) { s = std::move(spiel); });
    }
    // For tests that break the state on purpose: nothing is shown, since showing a broken
    // board is what would throw.
    TSpiel& SpielUngezeigt() { return TGrundwart::Spiel; }
};
