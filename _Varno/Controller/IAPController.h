#pragma once
#include "platform/core/Component.h"

namespace Varno::Controller {

/// Placeholder for in-app purchases; no behaviour yet.
class IAPController : public platform::Component {};

}  // namespace Varno::Controller
