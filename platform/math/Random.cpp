/*
 * Keeps one process-wide generator state and derives integers, floats and points from it. Every
 * draw ends in NextUInt, which advances that state, so a replay needs the same seed and the same
 * sequence of calls. Calls must not overlap across threads, as no lock guards the state.
 */
#include "platform/math/Random.h"

namespace platform {
namespace {

struct State {
    uint32_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

State MakeState(uint64_t seed) {
    State st;
    // SplitMix advances seed by reference, so the two results differ. They cannot both be zero,
    // which matters because an all-zero state would produce zeros for ever.
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    st.s[0] = uint32_t(a);
    st.s[1] = uint32_t(a >> 32);
    st.s[2] = uint32_t(b);
    st.s[3] = uint32_t(b >> 32);
    return st;
}

State& Current() {
    // Without InitState, each run starts from this fixed seed and repeats the same sequence.
    static State st = MakeState(0x5EED);
    return st;
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::InitState(uint64_t seed) { Current() = MakeState(seed); }

uint32_t Random::NextUInt() {
    uint32_t* s = Current().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Saved before s[1] changes below; reordering these steps would alter every seeded sequence.
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening to 64 bits keeps the subtraction from overflowing when min is very negative and max
    // very large.
    uint32_t span = uint32_t(int64_t(max) - int64_t(min));
    // Lemire's multiply-shift with rejection: unbiased.
    uint64_t m = uint64_t(NextUInt()) * span;
    uint32_t low = uint32_t(m);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so low values 0 to 3 are redrawn. It is
        // always below span, so the outer test usually skips the costly modulo.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = uint64_t(NextUInt()) * span;
            low = uint32_t(m);
        }
    }
    return int(int64_t(min) + int64_t(m >> 32));
}

float Random::value() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 can come out.
    return float(NextUInt() >> 8) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    float v = min + (max - min) * value();
    // The sum can round one step past an end; both ends are promised, nothing beyond.
    if (min <= max) return v < min ? min : (v > max ? max : v);
    // Reached when the ends are given in reverse order, so the clamp swaps their roles.
    return v < max ? max : (v > min ? min : v);
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        // Braces guarantee that x, y and z are drawn left to right, which constructor parentheses
        // would not. Points outside the sphere are redrawn, so the number of draws varies.
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace platform
