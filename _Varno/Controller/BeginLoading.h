#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Varno::Controller {

/// After a delay, loads the named scene, or the next scene of the build order (wrapping to the
/// first), letting it appear once it has loaded.
class BeginLoading : public platform::Component {
public:
    /// Seconds of game time.
    float delayBeforeLoad = 0.5f;
    std::string nextSceneName;

    void Start() override;

    /// The scene that follows the active one in the build order, by name.
    static std::string NextSceneInBuild();

private:
    platform::Routine Load();
};

}  // namespace Varno::Controller
