/*
 * Draws, averages and clamps whole numbers between two bounds.
 */
#include "_Varno/CoinFX/Scripts/MinMaxInt.h"

#include "platform/math/Random.h"

int32_t MinMaxInt::RandomValue() const { return platform::Random::Range(min, max); }

// Summed in 64 bits: 2147483647 and 1 give 1073741824 without overflow.
int32_t MinMaxInt::Average() const { return static_cast<int32_t>((int64_t{min} + int64_t{max}) / 2); }

int32_t MinMaxInt::Clamp(int32_t value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
