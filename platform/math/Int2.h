/*
 * Provides an integer pair with arithmetic and exact equality, plus a std::hash specialisation so
 * that it can key unordered containers. Equality and hash both depend on x and y alone and must
 * stay in step, because equal keys have to hash alike.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// An integer pair; a grid cell.
struct Int2 {
    int32_t x = 0, y = 0;

    constexpr Int2() = default;
    constexpr Int2(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static constexpr Int2 zero() { return {0, 0}; }
    static constexpr Int2 one() { return {1, 1}; }
    static constexpr Int2 up() { return {0, 1}; }
    static constexpr Int2 down() { return {0, -1}; }
    static constexpr Int2 left() { return {-1, 0}; }
    static constexpr Int2 right() { return {1, 0}; }

    // Results here and in the operators below must fit in int32_t, as signed overflow is
    // undefined.
    constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
    constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
    constexpr Int2 operator-() const { return {-x, -y}; }
    constexpr Int2 operator*(int32_t s) const { return {x * s, y * s}; }
    Int2& operator+=(Int2 o) { x += o.x; y += o.y; return *this; }
    Int2& operator-=(Int2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Int2&) const = default;

    /// "(x, y)"
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

}  // namespace platform

template <>
struct std::hash<platform::Int2> {
    size_t operator()(const platform::Int2& v) const noexcept {
        // Casting y to uint32_t first stops a negative y from filling the upper half with ones:
        // (1, -1) packs to 0x00000001FFFFFFFF.
        uint64_t k = (uint64_t(uint32_t(v.x)) << 32) | uint32_t(v.y);
        k ^= k >> 33;
        // The odd multiplier and the xor-shifts are reversible, so distinct pairs keep distinct
        // 64-bit values while both coordinates spread into the low bits.
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<size_t>(k);
    }
};
