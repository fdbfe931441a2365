#pragma once
#include <string_view>

namespace platform {

/// The standard (Penner) easing curves a tween can use.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutBack,  ///< overshoot 1.70158
    OutBounce,
    InOutSine,
};

/// What a tween uses when no ease is set. Sequences are linear unless eased.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress at t (clamped to [0, 1]); exactly 0 at 0 and exactly 1 at 1. OutBack overshoots in between.
float Evaluate(Ease ease, float t);
double Evaluate(Ease ease, double t);

/// The name authored data uses ("Linear", "OutQuad", ...).
std::string_view EaseName(Ease ease);
/// Reads an authored ease name; false (out untouched) when the name is unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace platform
