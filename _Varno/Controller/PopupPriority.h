#pragma once
#include <cstdint>

namespace Varno::Controller {

/// Order of queued popups: High first.
enum class PopupPriority : int32_t {
    High = 0,
    Normal = 1,
    Low = 2,
};

}  // namespace Varno::Controller
