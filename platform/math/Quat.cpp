/*
 * Builds, combines, interpolates and decomposes rotations stored as quaternions. The builders work
 * with half angles, and products apply the right-hand factor first, an order that Euler and
 * eulerAngles both rely on. Interpolation treats q and -q as the same rotation and takes the
 * shorter way; RotateTowards turns an angle limit into a fraction for it. Rotating a vector and
 * measuring an angle assume unit quaternions, while degenerate input to normalized, AngleAxis or
 * LookRotation yields the identity.
 */
#include "platform/math/Quat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/math/Mathf.h"

namespace platform {

Quat Quat::EulerRadians(float ex, float ey, float ez) {
    float cx = std::cos(ex * 0.5f), sx = std::sin(ex * 0.5f);
    float cy = std::cos(ey * 0.5f), sy = std::sin(ey * 0.5f);
    float cz = std::cos(ez * 0.5f), sz = std::sin(ez * 0.5f);
    Quat qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    // The rightmost factor acts first, giving roll, then pitch, then yaw. eulerAngles inverts
    // exactly this order, so the two must change together.
    return qy * qx * qz;
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return EulerRadians(xDeg * Mathf::Deg2Rad, yDeg * Mathf::Deg2Rad, zDeg * Mathf::Deg2Rad);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.normalized();
    // normalized returns an exact zero for a very short axis, which makes this comparison
    // reliable.
    if (a == Vec3::zero()) return identity();
    // A quaternion holds half the angle: 90 degrees about up gives roughly (0, 0.707, 0, 0.707).
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f == Vec3::zero()) return identity();
    // up need not be perpendicular to forward; it only fixes the plane. The operand order matters:
    // up × forward is right, and swapping them would mirror the basis.
    Vec3 r = Vec3::Cross(up, f).normalized();
    if (r == Vec3::zero()) {
        // Forward parallel to up: pick any right axis.
        r = Vec3::Cross(std::fabs(f.y) < 0.99f ? Vec3::up() : Vec3::right(), f).normalized();
    }
    // f and r are perpendicular unit vectors, so u already has unit length.
    Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component that is well away from zero: w here, otherwise
    // the largest of x, y and z. Using one formula throughout would divide by nearly zero for some
    // half turns.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // Negating b leaves its rotation unchanged but makes the blend follow the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero, so a normalised straight blend
    // replaces the division by it.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

float Quat::Angle(Quat a, Quat b) {
    // The absolute value makes q and -q measure as equal, and the cap keeps acos in its domain.
    // Angles below about 0.16 degrees are reported as 0.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    // Returning here avoids a division by zero. Otherwise a 90 degree gap with a limit of 30 gives
    // t = 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

// Hamilton product: (a * b) * v equals a * (b * v) for unit quaternions. It does not commute.
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    // v' = v + 2w(q×v) + 2q×(q×v)
    Vec3 q{x, y, z};
    // Needs a unit quaternion; the length is not corrected here, and another length would distort
    // the result.
    Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

Vec3 Quat::eulerAngles() const {
    Quat q = normalized();
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    // asin yields only -90 to 90 degrees, so the angles may differ from those given to Euler while
    // describing the same rotation: (120, 0, 0) comes back as about (60, 180, 180).
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold roll into yaw.
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float m20 = 2 * (q.x * q.z - q.w * q.y);
        // With pitch at 90 only yaw minus roll is determined, so Euler(90, 50, 20) reads back as
        // about (90, 30, 0); at -90 it is their sum.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {Mathf::Repeat360(ex * Mathf::Rad2Deg), Mathf::Repeat360(ey * Mathf::Rad2Deg),
            Mathf::Repeat360(ez * Mathf::Rad2Deg)};
}

std::string Quat::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buf;
}

}  // namespace platform
