/*
 * Formats a Vec3 with two decimals, such as "(1.00, 0.50, -2.00)".
 */
#include "platform/math/Vec3.h"

#include <cstdio>

namespace platform {

std::string Vec3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

}  // namespace platform
