#include "zufall.h"

#include <stdexcept>
#include <string>

// Multiply-and-shift with rejection of the few biased products: exactly uniform, and a deal
// draws some eighty numbers, so it avoids a division for almost every one of them.
int SeededRandom::below(int n) {
    if (n < 1) {
        throw std::invalid_argument("Zufallszahl unter " + std::to_string(n) + " verlangt");
    }
    const auto bound = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{engine_()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{engine_()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}
