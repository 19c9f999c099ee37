#pragma once

#include <cstdint>
#include <random>

// Where the dealing draws its numbers from; tests inject a scripted one. Not copyable: a copy
// through this base would slice the source.
class RandomSource {
public:
    RandomSource() = default;
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in 0 .. n-1; n >= 1, else std::invalid_argument.
    virtual int below(int n) = 0;
};

// The program's source: seeded once by the caller (from the clock), never reseeded.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : engine_(static_cast<std::uint32_t>(seed ^ (seed >> 32))) {}
    int below(int n) override;

private:
    std::mt19937 engine_;
};
