#pragma once
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Varno::Controller {

/// The app's scenes, authored in code, and their build order: the publisher SDK's first scene,
/// "Loading", "GamePlay", then "HomeScene" (used by the additive loading flow only).
class AppScenes {
public:
    AppScenes() = delete;

    /// The publisher SDK's own first scene: it starts the SDK and opens the next scene of the build.
    static constexpr const char* kSdkScene = "BrevikInit";

    /// Registers the four scenes in build order. The game supplies the play scene's builder; without
    /// one an empty play scene (the app controllers only) stands in. The same goes for "HomeScene".
    static void Register(platform::SceneManager& scenes, platform::SceneManager::Builder gamePlay = nullptr,
                         platform::SceneManager::Builder home = nullptr);

    static void BuildSdkScene(platform::Scene& scene);
    /// The loading screen: bar, percent label, ".Loading" label, with the app controllers.
    static void BuildLoading(platform::Scene& scene);

    /// Makes the app-wide controllers that survive scene loads, each unless it is already there:
    /// scene, music (with its three sources), currency and game controllers (the debug console
    /// under the latter) and the play-time tracker. Every scene a run can start in calls it.
    static void AddAppControllers();
};

}  // namespace Varno::Controller
