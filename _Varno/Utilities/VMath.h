#pragma once

namespace Varno::Utilities {

/// Kept for the framework's shape; math lives in platform/Mathf.h.
class VMath {};

}  // namespace Varno::Utilities
