#pragma once
#include <memory>

#include "platform/core/Ref.h"

namespace QM::GridSystem {

/// What "an empty cell" means for a cell type: references are empty when null (or freed);
/// any other value is never empty. Specialise it for other reference-like cell types.
template <class T>
struct GridCellTraits {
    static bool IsNull(const T&) { return false; }
};

template <class U>
struct GridCellTraits<U*> {
    static bool IsNull(U* const& value) { return value == nullptr; }
};

template <class U>
struct GridCellTraits<platform::Ref<U>> {
    static bool IsNull(const platform::Ref<U>& value) { return !value; }
};

template <class U>
struct GridCellTraits<std::shared_ptr<U>> {
    static bool IsNull(const std::shared_ptr<U>& value) { return value == nullptr; }
};

}  // namespace QM::GridSystem
