#pragma once
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Game::Scripts::Controller {

/// The play scene "GamePlay", loaded afresh for every level, retry and reload. Objects, in the
/// order they wake (the controller before what reads the level it makes, after what listens to its
/// level start):
///   Main Camera [Camera, CameraFit], Background [MeshRenderer], ParentTrain (the level's parent),
///   AreaLevel [BoxCollider] (the play area), WinFx [ParticleSystem], the HUD and CoinCounter
///   canvases of GamePlayUI, GamePlayController, InputController, Tutorial [Canvas, TutorialPlay]
///   with its Hand [PointTutorial], then PopupController with the four popups, and CoinFx
///   [CoinEffectController], made once and kept for the run. The app's controllers are added first
///   when the run has none yet.
class GamePlayScene {
public:
    static constexpr const char* kName = "GamePlay";

    /// Adds the scene to the build order.
    static void Register(platform::SceneManager& scenes);
    /// The app's scenes with this one as its play scene; the app counts the levels of the game's
    /// list that loaded, the total the game plays by.
    static void RegisterApp(platform::SceneManager& scenes);
    static void Build(platform::Scene& scene);
};

}  // namespace Game::Scripts::Controller
