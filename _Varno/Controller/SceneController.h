#pragma once
#include <functional>
#include <string>

#include "_Varno/Utilities/Singleton.h"
#include "platform/core/Routine.h"
#include "platform/scene/SceneManager.h"

namespace Varno::Controller {

/// Loads scenes by name and calls back when done. Every call starts a routine on the controller
/// and returns at once; a controller that survives loads carries its routines across them.
class SceneController : public Utilities::Singleton<SceneController> {
public:
    using Callback = std::function<void()>;

    /// Single mode: replaces every loaded scene.
    void LoadScene(const std::string& sceneName, Callback onComplete = nullptr);
    /// Additive mode: adds the scene to those loaded.
    void LoadSceneMultiple(const std::string& sceneName, Callback onComplete = nullptr);
    /// After 1 s of game time: unloads the scene when loaded, loads it additively, makes it active.
    void ReloadSceneMultiple(const std::string& sceneName);
    /// Additive configuration: switches between loaded scenes (the active one's objects to !active,
    /// the named one's to active) without loading. Single configuration: loads the scene single.
    void LoadSceneAdditive(const std::string& sceneName, bool active);

    static constexpr float kReloadDelay = 1.0f;

private:
    platform::Routine LoadRoutine(std::string sceneName, platform::LoadSceneMode mode, Callback onComplete);
    platform::Routine ReloadRoutine(std::string sceneName);
    static void SetSceneActiveObjects(const std::string& sceneName, bool active);

    platform::WaitForSeconds _waitForSeconds{kReloadDelay};
};

}  // namespace Varno::Controller
