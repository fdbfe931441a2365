/*
 * Tweens a number or vector from the value its getter returns at Begin to a fixed end, writing
 * each blend through the setter. After Release both functions are gone, and Begin and Apply do
 * nothing.
 */
#include "platform/TweenValue.h"

#include <cmath>

#include "platform/Mathf.h"

namespace platform {
namespace {

// a * (1 - e) + b * e lands exactly on b at e = 1 and on a at e = 0; a + (b - a) * e may not.
float Blend(float a, float b, double e) {
    float f = static_cast<float>(e);
    return a * (1 - f) + b * f;
}
int64_t Blend(int64_t a, int64_t b, double e) {
    // The ends skip the trip through double, which holds whole numbers exactly only up to 2^53, so
    // larger values still land exactly.
    if (e == 1.0) return b;
    if (e == 0.0) return a;
    return Mathf::RoundToLong(static_cast<double>(a) + (static_cast<double>(b) - a) * e);
}
Vec2 Blend(Vec2 a, Vec2 b, double e) { return {Blend(a.x, b.x, e), Blend(a.y, b.y, e)}; }
Vec3 Blend(Vec3 a, Vec3 b, double e) { return {Blend(a.x, b.x, e), Blend(a.y, b.y, e), Blend(a.z, b.z, e)}; }

}  // namespace

template <class T>
TweenValue<T>::TweenValue(Getter getter, Setter setter, T endValue, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

template <class T>
void TweenValue<T>::Release() {
    Tween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

template <class T>
void TweenValue<T>::Begin() {
    if (getter_) start_ = getter_();
}

template <class T>
void TweenValue<T>::Apply(double e) {
    if (setter_) setter_(Blend(start_, end_, e));
}

// The template bodies are in this .cpp, so a further value type needs its own line here to link.
template class TweenValue<float>;
template class TweenValue<int64_t>;
template class TweenValue<Vec2>;
template class TweenValue<Vec3>;

}  // namespace platform
