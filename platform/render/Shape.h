#pragma once
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace platform {

/// What a renderer looks like, in the simplest terms the presentation layer can draw.
/// Sizes are in the object's local space. A box and a cylinder (axis along local Y, diameter
/// size.x by size.z) fill size; a quad and a disc are flat in the local XY plane, facing -Z,
/// size.x by size.y (turn the object by Euler(90, 0, 0) to lay them on the ground).
struct Shape {
    enum class Kind { None, Box, Cylinder, Quad, Disc };

    Kind kind = Kind::None;
    Color color = Color::white();
    Vec3 size = Vec3::one();
    Vec3 center;

    static Shape Box(Vec3 size, Color color = Color::white()) { return {Kind::Box, color, size, {}}; }
    static Shape Cylinder(float diameter, float height, Color color = Color::white()) {
        return {Kind::Cylinder, color, {diameter, height, diameter}, {}};
    }
    static Shape Quad(float width, float height, Color color = Color::white()) {
        return {Kind::Quad, color, {width, height, 0}, {}};
    }
    static Shape Disc(float diameter, Color color = Color::white()) {
        return {Kind::Disc, color, {diameter, diameter, 0}, {}};
    }

    /// The local box the shape fills; empty (at its centre) for no shape.
    Bounds localBounds() const {
        if (kind == Kind::None) return Bounds(center, Vec3::zero());
        Vec3 s = kind == Kind::Quad || kind == Kind::Disc ? Vec3{size.x, size.y, 0} : size;
        return Bounds(center, s);
    }
    bool operator==(const Shape&) const = default;
};

}  // namespace platform
