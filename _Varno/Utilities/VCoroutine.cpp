/*
 * Makes the runner on first use and starts routines on it; the reference is tested on each call,
 * so once it is null the next call makes a new runner.
 */
#include "_Varno/Utilities/VCoroutine.h"

#include <utility>

#include "platform/core/GameObject.h"

namespace Varno::Utilities {

VCoroutine* VCoroutine::Instance() {
    if (!_instance) {
        platform::GameObject* runner = platform::GameObject::Create("CoroutineRunner");
        _instance = runner->AddComponent<VCoroutine>();
        platform::GameObject::DontDestroyOnLoad(runner);
    }
    return _instance.get();
}

platform::RoutineHandle VCoroutine::RunCoroutine(platform::Routine routine) {
    return StartCoroutine(std::move(routine));
}

}  // namespace Varno::Utilities
