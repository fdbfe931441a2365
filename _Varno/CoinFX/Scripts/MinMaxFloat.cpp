#include "_Varno/CoinFX/Scripts/MinMaxFloat.h"

#include "platform/math/Random.h"

float MinMaxFloat::RandomValue() const {
    float v = platform::Random::Range(min, max);
    // min + (max - min) * t can round a hair past max; the range promises both ends inclusive.
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v;
}

float MinMaxFloat::Clamp(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
