/*
 * Turns linear progress into eased progress and translates ease values to and from their authored
 * names. The double overload of Evaluate does all the curve work and the float one forwards to it,
 * while one table serves both name lookups. No mutable state is kept, so calls may come in any
 * order.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBackOvershoot = 1.70158;

// Four parabolas of equal steepness. Because n equals d * d, the arcs join at height 1: at t = 2 /
// d the second gives 0.25 + 0.75.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

constexpr struct {
    Ease ease;
    std::string_view name;
} kNames[] = {
    {Ease::Linear, "Linear"},       {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::OutCubic, "OutCubic"},   {Ease::OutBack, "OutBack"},
    {Ease::OutBounce, "OutBounce"}, {Ease::InOutSine, "InOutSine"},
};

}  // namespace

// The negated comparison below also sends NaN to 0.
double Evaluate(Ease ease, double t) {
    // Pinned ends: a tween must land exactly on its end value whatever the curve's rounding.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // The halves meet at 0.5; t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::OutCubic: {
            double u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::OutBack: {
            double u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    }
    // Reached only by a value outside the enum, which then behaves as Linear, matching the
    // fallback in EaseName.
    return t;
}

float Evaluate(Ease ease, float t) { return static_cast<float>(Evaluate(ease, static_cast<double>(t))); }

std::string_view EaseName(Ease ease) {
    for (const auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

bool ParseEase(std::string_view name, Ease& out) {
    for (const auto& n : kNames)
        if (n.name == name) {
            out = n.ease;
            return true;
        }
    return false;
}

}  // namespace platform
