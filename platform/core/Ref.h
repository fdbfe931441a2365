#pragma once
#include <memory>
#include <type_traits>

#include "platform/core/EngineObject.h"

namespace platform {

/// A reference to an object, component or scene that reads as empty once its target is freed.
/// Game code holds these, never an owning pointer to another object.
///
/// Refs compare by their targets, so every dead ref equals every other one and null. No hash could
/// agree with that and stay put as targets die, so there is none: key maps by instanceId() instead.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const EngineObject*>(target)->handle() : Handle{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const std::unique_ptr<U>& owner) : Ref(static_cast<T*>(owner.get())) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    /// The target, or null when empty or freed.
    T* get() const { return static_cast<T*>(EngineObject::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void reset() { handle_ = {}; }
    Handle handle() const { return handle_; }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // Exact for a plain pointer: otherwise clang finds the built-in pointer comparison as good.
    bool operator==(T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    Handle handle_;
};

}  // namespace platform
