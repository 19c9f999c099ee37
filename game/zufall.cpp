#include "zufall.h"

#include <stdexcept>
#include <string>

int SeededRandom::below(int n) {
    if (n < 1) {
        throw std::invalid_argument("Zufallszahl unter " + std::to_string(n) + " verlangt");
    }
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
