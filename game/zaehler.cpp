/*
 * Adds a signed step to a counter, or throws before the caller can store a sum.
 */
#include "zaehler.h"

#include <stdexcept>
#include <string>

int ZaehlerPlus(int wert, int schritt, std::string_view name) {
    int summe = 0;
    // Signed overflow would be undefined; the builtin reports it, so 2147483647 + 1 throws.
    if (__builtin_add_overflow(wert, schritt, &summe)) {
        throw std::overflow_error("Zählerüberlauf: " + std::string(name) + " " +
                                  std::to_string(wert) + " + " + std::to_string(schritt));
    }
    return summe;
}
