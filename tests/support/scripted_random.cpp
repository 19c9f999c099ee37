/*
 * Serves queued numbers in place of chance and throws when the queue does not fit the request.
 */
#include "scripted_random.h"

#include <stdexcept>
#include <string>

void ScriptedRandom::ZelleZiehen(int spalte, int zeile) {
    zahlen_.push_back(spalte);
    zahlen_.push_back(zeile);
}

int ScriptedRandom::below(int n) {
    if (n < 1) {
        throw std::invalid_argument("Zufallszahl unter " + std::to_string(n) + " verlangt");
    }
    // Noted before the checks below, so Grenzen() also lists a request that then throws.
    grenzen_.push_back(n);
    if (zahlen_.empty()) {
        throw std::logic_error("ScriptedRandom: keine Zahl mehr für below(" + std::to_string(n) +
                               ") nach " + std::to_string(grenzen_.size() - 1) + " Ziehungen");
    }
    const int zahl = zahlen_.front();
    if (zahl < 0 || zahl >= n) {
        throw std::logic_error("ScriptedRandom: " + std::to_string(zahl) + " liegt nicht unter " +
                               std::to_string(n));
    }
    // A refused number stays in front for the next call.
    zahlen_.pop_front();
    return zahl;
}
