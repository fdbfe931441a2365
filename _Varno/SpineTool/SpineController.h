#pragma once
#include "_Varno/Utilities/Singleton.h"

namespace Varno::SpineTool {

/// Placeholder controller for skeletal animation; no behaviour yet.
class SpineController : public Utilities::Singleton<SpineController> {};

}  // namespace Varno::SpineTool
