#pragma once

#include <string_view>

// Counter arithmetic that never wraps: an overflow throws std::overflow_error
// naming the counter and both operands.
int ZaehlerPlus(int wert, int schritt, std::string_view name);
