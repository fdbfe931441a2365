/*
 * Formats a Vec2 with two decimals, such as "(1.50, -2.00)".
 */
#include "platform/math/Vec2.h"

#include <cstdio>

namespace platform {

std::string Vec2::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
    return buf;
}

}  // namespace platform
