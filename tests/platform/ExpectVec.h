#pragma once
#include <gtest/gtest.h>

#include "platform/math/Vec3.h"

namespace platform::testing {

/// Each axis within tol, with both vectors in the failure message.
inline void ExpectNear(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tol) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tol) << actual.ToString() << " vs " << expected.ToString();
}

}  // namespace platform::testing
