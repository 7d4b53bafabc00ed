/*
 * Draws uniform deviates from two congruential components combined through a shuffle table, with
 * all mixing state in file-scope variables so every RandomGenerator instance shares one stream.
 * The caller's seed carries the first component. A seed of 0 or below refills the table; on any
 * other draw the second component restarts from the installed clock. setClock swaps that clock,
 * and advance does the overflow-free multiply for both components.
 */
#include "ornShared/RandomGenerator.h"

#include <climits>
#include <ctime>

namespace ornShared {

namespace {

// Each Quotient and Remainder satisfy Modulus = Multiplier * Quotient + Remainder, for example
// 40014 * 53668 + 12211 = 2147483563, which advance relies on.
constexpr std::int32_t First_Modulus = 2147483563;
constexpr std::int32_t First_Multiplier = 40014;
constexpr std::int32_t First_Quotient = 53668;
constexpr std::int32_t First_Remainder = 12211;
constexpr std::int32_t Second_Modulus = 2147483399;
constexpr std::int32_t Second_Multiplier = 40692;
constexpr std::int32_t Second_Quotient = 52774;
constexpr std::int32_t Second_Remainder = 3791;
constexpr int Table_Size = 32;
// Maps an output in [1, First_Modulus - 1] to a table slot 0..31; the largest output, 2147483562,
// gives slot 31.
constexpr std::int32_t Table_Divisor = 1 + (First_Modulus - 1) / Table_Size;
constexpr double Scale = 4.656613057391769e-10;
constexpr double Largest_Result = 0.99999988;

// Process-wide state: zero at load, shared by every generator.
std::int32_t g_lastOutput = 0;
std::int32_t g_table[Table_Size] = {};
std::int32_t g_second = 0;
RandomGenerator::Clock g_clock = nullptr;

std::int32_t calendarSeconds() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::time(nullptr)));
}

// Schrage's method: a * q mod m without overflowing 32 bits.
std::int32_t advance(std::int32_t state, std::int32_t multiplier, std::int32_t quotient,
                     std::int32_t remainder, std::int32_t modulus) {
    // Both products stay below 2^31 for a state under the modulus; from state 1 the first
    // component gives 40014.
    const std::int32_t k = state / quotient;
    std::int32_t next = multiplier * (state - k * quotient) - k * remainder;
    if (next < 0) {
        next += modulus;
    }
    return next;
}

std::int32_t advanceFirst(std::int32_t state) {
    return advance(state, First_Multiplier, First_Quotient, First_Remainder, First_Modulus);
}

}  // namespace

RandomGenerator::RandomGenerator(std::int32_t& seed) {
    SeedGenerator(seed);
}

void RandomGenerator::SeedGenerator(std::int32_t& seed) {
    if (seed > 0) {
        seed = -seed;
    }
    seed = static_cast<std::int32_t>(GenerateRandom(&seed));
}

double RandomGenerator::GenerateRandom(std::int32_t* seed) {
    const std::int32_t clock = clockSeconds();
    std::int32_t secondInput = clock;
    if (*seed <= 0) {
        // The most negative seed has no positive counterpart: take the largest.
        *seed = (*seed == INT32_MIN) ? INT32_MAX : -*seed;
        if (*seed < 1) {
            *seed = 1;
        }
        g_second = *seed;
        // Eight warm-up steps are discarded before the 32 kept ones fill the table from its last
        // slot down.
        for (int j = Table_Size + 7; j >= 0; --j) {
            *seed = advanceFirst(*seed);
            if (j < Table_Size) {
                g_table[j] = *seed;
            }
        }
        g_lastOutput = g_table[0];
        // An initialising draw feeds the second component from the seed rather than from the
        // clock.
        secondInput = g_second;
    }
    *seed = advanceFirst(*seed);
    g_second =
        advance(secondInput, Second_Multiplier, Second_Quotient, Second_Remainder, Second_Modulus);
    const int j = g_lastOutput / Table_Divisor;
    g_lastOutput = g_table[j] - g_second;
    g_table[j] = *seed;
    // Folds a non-positive difference back into the positive range before scaling.
    if (g_lastOutput < 1) {
        g_lastOutput += First_Modulus - 1;
    }
    const double result = Scale * g_lastOutput;
    return result > Largest_Result ? Largest_Result : result;
}

RandomGenerator::Clock RandomGenerator::setClock(Clock clock) {
    const Clock previous = g_clock;
    g_clock = clock;
    return previous;
}

std::int32_t RandomGenerator::clockSeconds() {
    return g_clock ? g_clock() : calendarSeconds();
}

}  // namespace ornShared
