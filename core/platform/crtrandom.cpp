/*
 * Draws numbers from a 32-bit linear congruential state, can skip ahead in it, and lets a thread
 * swap in a generator of its own for a scope.
 */
#include "core/platform/crtrandom.h"

#include <utility>

namespace sylva {

void CrtRandom::discard(std::uint64_t count) {
    // Composes the step x -> a x + c with itself by squaring; the state wraps at 2^32 like next().
    std::uint32_t multiplier = 214013u;
    // Each round doubles the step held here; the totals collect those whose bit is set in the
    // count, so 5 applies the steps for 1 and 4.
    std::uint32_t increment = 2531011u;
    std::uint32_t totalMultiplier = 1u;
    std::uint32_t totalIncrement = 0u;
    for (; count > 0; count >>= 1) {
        if ((count & 1u) != 0) {
            totalMultiplier *= multiplier;
            totalIncrement = totalIncrement * multiplier + increment;
        }
        // Twice a x + c is a² x + c (a + 1), so this must use the multiplier before it is squared.
        increment *= multiplier + 1u;
        multiplier *= multiplier;
    }
    state_ = state_ * totalMultiplier + totalIncrement;
}

namespace {

thread_local CrtRandom* installedRandom = nullptr;

} // namespace

CrtRandom& sharedRandom() {
    static CrtRandom generator;
    return installedRandom != nullptr ? *installedRandom : generator;
}

// Keeping the previous pointer lets scopes nest; the generator must outlive its scope.
RandomScope::RandomScope(CrtRandom& generator) : previous_(std::exchange(installedRandom, &generator)) {}

RandomScope::~RandomScope() {
    installedRandom = previous_;
}

// A draw of 0 gives -range and 32767 gives +range.
float jitter(float range) {
    return static_cast<float>(sharedRandom().next()) * range * 2.0f / 32767.0f - range;
}

} // namespace sylva
