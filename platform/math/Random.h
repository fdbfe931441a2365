#pragma once
#include <cstdint>

#include "platform/math/Vec3.h"

namespace platform {

/// The one shared, seedable generator (xoshiro128**), so a seed replays a run on every machine.
class Random {
public:
    static void InitState(uint64_t seed);
    /// Whole number in [min, max); min when max <= min.
    static int Range(int min, int max);
    /// Float in [min, max], both ends included.
    static float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    static float value();
    static Vec3 insideUnitSphere();
    static uint32_t NextUInt();
};

}  // namespace platform
