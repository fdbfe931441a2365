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
    /// Any callable, identified by a key of the caller's choosing (usually the listener itself).
    EventCallback(const void* key, Fn fn) : fn_(std::move(fn)), target_(key), method_("key") {}

    void operator()(const std::any& param) const {
        if (fn_) fn_(param);
    }
    bool operator==(const EventCallback& o) const { return target_ == o.target_ && method_ == o.method_; }

private:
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
