#include "platform/tween/TweenValue.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

float Blend(float a, float b, double e) { return TweenBlend(a, b, e); }
int64_t Blend(int64_t a, int64_t b, double e) {
    if (e == 1.0) return b;
    if (e == 0.0) return a;
    return Mathf::RoundToLong(static_cast<double>(a) + (static_cast<double>(b) - a) * e);
}
Vec2 Blend(Vec2 a, Vec2 b, double e) { return {Blend(a.x, b.x, e), Blend(a.y, b.y, e)}; }
Vec3 Blend(Vec3 a, Vec3 b, double e) { return {Blend(a.x, b.x, e), Blend(a.y, b.y, e), Blend(a.z, b.z, e)}; }

}  // namespace

template <class T>
TweenValue<T>::TweenValue(Getter getter, Setter setter, T endValue, float duration)
    : TweenAccessor<T>(std::move(getter), std::move(setter), duration), end_(endValue) {}

template <class T>
void TweenValue<T>::Reset(Getter getter, Setter setter, T endValue, float duration) {
    TweenAccessor<T>::Reuse(std::move(getter), std::move(setter), duration);
    start_ = T{};
    end_ = endValue;
}

template <class T>
void TweenValue<T>::Begin() {
    this->Read(start_);
}

template <class T>
void TweenValue<T>::Apply(double e) {
    this->Write(Blend(start_, end_, e));
}

template class TweenValue<float>;
template class TweenValue<int64_t>;
template class TweenValue<Vec2>;
template class TweenValue<Vec3>;

}  // namespace platform
