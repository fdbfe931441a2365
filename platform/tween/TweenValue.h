#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/TweenAccessor.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace platform {

/// Tweens any value reached through a getter/setter pair from where it is (read when the tween
/// first runs) to an end value. Made for float, int64_t (rounded), Vec2 and Vec3.
template <class T>
class TweenValue final : public TweenAccessor<T> {
public:
    using typename TweenAccessor<T>::Getter;
    using typename TweenAccessor<T>::Setter;

    TweenValue(Getter getter, Setter setter, T endValue, float duration);
    /// Makes a spare anew, as if just constructed with these.
    void Reset(Getter getter, Setter setter, T endValue, float duration);

protected:
    void Begin() override;
    void Apply(double e) override;

private:
    T start_{};
    T end_;
};

extern template class TweenValue<float>;
extern template class TweenValue<int64_t>;
extern template class TweenValue<Vec2>;
extern template class TweenValue<Vec3>;

}  // namespace platform
