#pragma once
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace platform {

class Component;

/// Finding components by type without comparing type names: every class asked for, or attached,
/// gets a small id, and the answer for a pair (attached class, asked class) is worked out by one
/// dynamic_cast the first time and kept as the pointer's shift. Asking for a base class or an
/// interface finds a derived component, as a dynamic_cast would.
class ComponentCast {
public:
    /// The id of a class, handed out on first use; 0 is never handed out.
    template <class T>
    static uint32_t IdOf() {
        static const uint32_t id = ++lastId_;
        return id;
    }

    /// The component as a T, or null; `exact` is the id of the component's own class (0: unknown).
    template <class T>
    static T* As(Component* c, uint32_t exact) {
        const uint32_t asked = IdOf<T>();
        int32_t shift = Find(exact, asked);
        if (shift == kUnknown) {
            T* t = dynamic_cast<T*>(c);
            if (exact != 0) Keep(exact, asked, t ? Shift(c, t) : kNone);
            return t;
        }
        if (shift == kNone) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + shift);
    }

private:
    static constexpr int32_t kUnknown = std::numeric_limits<int32_t>::min();
    static constexpr int32_t kNone = kUnknown + 1;

    static int32_t Find(uint32_t exact, uint32_t asked) {
        if (exact >= table_.size() || asked >= table_[exact].size()) return kUnknown;
        return table_[exact][asked];
    }
    template <class T>
    static int32_t Shift(Component* from, T* to) {
        return static_cast<int32_t>(reinterpret_cast<char*>(to) - reinterpret_cast<char*>(from));
    }
    static void Keep(uint32_t exact, uint32_t asked, int32_t shift) {
        if (exact >= table_.size()) table_.resize(exact + 1);
        auto& row = table_[exact];
        if (asked >= row.size()) row.resize(asked + 1, kUnknown);
        row[asked] = shift;
    }

    inline static uint32_t lastId_ = 0;
    inline static std::vector<std::vector<int32_t>> table_;  // [attached class][asked class]: the shift
};

}  // namespace platform
