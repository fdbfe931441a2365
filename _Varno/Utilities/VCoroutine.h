#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Varno::Utilities {

/// App-wide host for routines started by code that is not itself a component.
class VCoroutine : public platform::Component {
public:
    /// The runner: a "CoroutineRunner" object made on first use that survives scene loads.
    static VCoroutine* Instance();

    /// Starts the routine on the runner.
    platform::RoutineHandle RunCoroutine(platform::Routine routine);

private:
    inline static platform::Ref<VCoroutine> _instance;
};

}  // namespace Varno::Utilities
