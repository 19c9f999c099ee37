#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

#include "zufall.h"

// Hands out the numbers it was given, in order, so a test can deal the board it wants.
// Running dry or being asked for a number that is not below the requested bound throws
// std::logic_error: either means the test's script and the dealing disagree.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> zahlen) : zahlen_(zahlen) {}

    // Queues the draws that put a mine on (spalte, zeile): column first, then row.
    void ZelleZiehen(int spalte, int zeile);
    void ZahlAnhaengen(int zahl) { zahlen_.push_back(zahl); }

    int below(int n) override;

    std::size_t Rest() const { return zahlen_.size(); }
    // Every bound below() was asked for, in order.
    const std::vector<int>& Grenzen() const { return grenzen_; }

private:
    std::deque<int> zahlen_;
    std::vector<int> grenzen_;
};
