#pragma once
#include <functional>
#include <utility>

#include "platform/tween/Tween.h"

namespace platform {

/// a * (1 - e) + b * e lands exactly on b at e = 1 and on a at e = 0; a + (b - a) * e may not.
inline float TweenBlend(float a, float b, double e) {
    float f = static_cast<float>(e);
    return a * (1 - f) + b * f;
}

/// Base of the tweens that drive a value through a getter/setter pair. Release drops both, so
/// nothing a finished tween captured outlives it.
template <class T>
class TweenAccessor : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    void Release() override {
        Tween::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    TweenAccessor(Getter getter, Setter setter, float duration, Ease ease = kDefaultEase)
        : Tween(duration, ease), getter_(std::move(getter)), setter_(std::move(setter)) {}
    void Reuse(Getter getter, Setter setter, float duration, Ease ease = kDefaultEase) {
        Tween::Reuse(duration, ease);
        getter_ = std::move(getter);
        setter_ = std::move(setter);
    }

    /// Reads the current value into out; leaves it alone without a getter.
    void Read(T& out) const {
        if (getter_) out = getter_();
    }
    bool canWrite() const { return bool(setter_); }
    void Write(const T& value) const {
        if (setter_) setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
};

}  // namespace platform
