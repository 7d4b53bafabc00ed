#pragma once

#include <cstdint>

namespace ornShared {

// L'Ecuyer's combined multiplicative congruential generator with a 32-entry
// Bays-Durham shuffle. The first component's state is the caller's seed; the
// shuffle table and the last output are process-wide and shared by every
// generator. Outside an initialising draw the second component is fed from
// the calendar clock, so sequences differ between runs.
class RandomGenerator {
public:
    // Seconds of the calendar clock, low 32 bits.
    using Clock = std::int32_t (*)();

    // Initialises the shared table from the seed; leaves the seed 0.
    explicit RandomGenerator(std::int32_t& seed);
    RandomGenerator(const RandomGenerator&) = default;
    RandomGenerator& operator=(const RandomGenerator&) { return *this; }
    ~RandomGenerator() = default;

    void SeedGenerator(std::int32_t& seed);
    // The next deviate in (0, 0.99999988]. A seed of 0 or below re-initialises
    // the shared table from its magnitude (at least 1).
    double GenerateRandom(std::int32_t* seed);

    // Replaces the clock the generator mixes in (nullptr: the calendar clock)
    // and returns the one it replaces; lets a sequence be pinned.
    static Clock setClock(Clock clock);
    // The current reading of the installed clock.
    static std::int32_t clockSeconds();
};

}  // namespace ornShared
