#pragma once
#include <any>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/Ref.h"

namespace Varno::Utilities::EventDispatcher {

/// A listener callback that can be compared, so it can be removed again: two callbacks are equal
/// when they call the same function on the same target (or share the key their maker chose).
class EventCallback {
public:
    using Fn = std::function<void(const std::any&)>;

    /// A free function; its address is its identity.
    EventCallback(void (*fn)(const std::any&))
        : fn_(fn), target_(nullptr), method_(reinterpret_cast<const char*>(&fn), sizeof(fn)) {}
    /// A member function on an object; the pair is its identity.
    template <class T>
    EventCallback(T* target, void (T::*method)(const std::any&))
        : fn_(MemberCall(target, method)),
          target_(target),
          method_(std::string(typeid(T).name()) + std::string(reinterpret_cast<const char*>(&method), sizeof(method))) {}
    /// Any callable under a key of the caller's choosing (usually the listener itself). The key and
    /// the callable's type are its identity: two lambdas under one key stay apart, while one lambda
    /// expression made again (say in a loop) under the same key counts as the same callback. A
    /// std::function counts as what it wraps.
    template <class F>
        requires std::is_invocable_v<F&, const std::any&>
    EventCallback(const void* key, F fn) : target_(key), method_(Identity(fn)) {
        fn_ = Fn(std::move(fn));
    }

    void operator()(const std::any& param) const {
        if (fn_) fn_(param);
    }
    bool operator==(const EventCallback& o) const { return target_ == o.target_ && method_ == o.method_; }

private:
    using FreeFn = void (*)(const std::any&);
    static std::string Identity(FreeFn fn) {
        return "function:" + std::string(reinterpret_cast<const char*>(&fn), sizeof(fn));
    }
    template <class F>
    static std::string Identity(const F& fn) {
        if constexpr (std::is_same_v<F, Fn>) {
            if (const FreeFn* free = fn.template target<FreeFn>()) return Identity(*free);
            return std::string("callable:") + fn.target_type().name();
        } else {
            return std::string("callable:") + typeid(F).name();
        }
    }

    /// A listener object destroyed without removing itself is skipped, never called on freed memory.
    template <class T>
    static Fn MemberCall(T* target, void (T::*method)(const std::any&)) {
        if constexpr (std::is_base_of_v<platform::EngineObject, T>) {
            return [ref = platform::Ref<T>(target), method](const std::any& p) {
                if (T* t = ref.get()) (t->*method)(p);
            };
        } else {
            return [target, method](const std::any& p) { (target->*method)(p); };
        }
    }

    Fn fn_;
    const void* target_;
    std::string method_;
};

}  // namespace Varno::Utilities::EventDispatcher
