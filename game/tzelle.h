#pragma once

#include <cstdint>

// One cell of the board.
struct TZelle {
    std::int32_t Wert = 0;  // a neighbour count 0..8 or one of the codes below
    bool Offen = false;     // revealed
    bool Markiert = false;  // carries the player's flag
};

// Codes of TZelle::Wert besides the neighbour counts. 10 is never written.
namespace WertCode {
inline constexpr std::int32_t Leer = 0;
inline constexpr std::int32_t MaxNachbarn = 8;
inline constexpr std::int32_t Mine = 9;
inline constexpr std::int32_t Bumms = 11;    // the mine the player opened
inline constexpr std::int32_t Irrtum = 12;   // a flag that stood on no mine, after a loss
inline constexpr std::int32_t Kaskade = -1;  // an empty cell the cascade has already opened
}  // namespace WertCode
