#pragma once
#include <memory>
#include <string>
#include <vector>

#include "_Game/TutorialGame/TutorialPlay.h"
#include "_Varno/Utilities/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Game::Scripts::Controller {

/// Runs one play of a level: before the first frame it picks the level from the saved progress,
/// sets the timer and the body-car limit, reports the start, makes the level object, aims the
/// level-1 hint, fits camera and play area to the level; every frame it counts the timer down.
/// It owns the three endings (time up, train cars full, win), the first of which ends the play,
/// and the level's counter of body cars.
class GamePlayController : public Varno::Utilities::Singleton<GamePlayController> {
public:
    /// How the play ended.
    enum class Ending { None, TimeUp, TrainFull, Win };

    GamePlayController();

    /// Seconds left; raised before the first frame and every frame while the play runs.
    platform::Signal<float> OnChangedTimer;
    /// The body counter and its limit; raised whenever the counter is set and once at the start.
    platform::Signal<float, float> ChangeCountBody;

    bool IsEndGame() const { return _isEndGame; }
    void SetIsEndGame(bool value) { _isEndGame = value; }
    Ending ending() const { return _ending; }
    float Timer() const { return static_cast<float>(_timer); }
    TutorialGame::TutorialPlay* TutorialPlay() const { return tutorialPlay.get(); }

    float CurrentCountBody() const { return _currentCountBody; }
    /// Stores the value within [0, CountBodyMax] and raises ChangeCountBody, also when unchanged.
    void SetCurrentCountBody(float value);
    float CountBodyMax() const { return _countBodyMax; }
    void SetCountBodyMax(float value) { _countBodyMax = value; }

    void OnLoseTimeUp();
    void OnLoseTrainFull();
    void OnWin();
    /// Moves the level's parent along Z so the object's drawn bounds sit inside the play area.
    void ClampLevelInside(platform::GameObject* obj);
    /// The background material of the level's band of GameConfig.Materials.
    void UpdateMaterialByLevel(int currentLevel);

    /// The level start.
    void Start() override;
    /// The countdown.
    void Update() override;
    /// The scene is going away: every tween of the app ends, without completing.
    void OnDisable() override;

    // ---- Authored in the scene. ----
    platform::Ref<platform::Transform> parentTrain;
    std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
    float baseSize = 12;
    float baseZ = -6;
    platform::Ref<platform::MeshRenderer> targetRenderer;
    platform::Ref<platform::BoxCollider> areaCollider;
    platform::Ref<TutorialGame::TutorialPlay> tutorialPlay;

private:
    /// Shared materials by name, one per name for the run.
    static std::shared_ptr<platform::Material> MaterialNamed(const std::string& name);
    /// True when this call ends the play.
    bool End(Ending ending, bool isWin);
    platform::Routine ShowWinPopup();

    bool _isEndGame = false;
    Ending _ending = Ending::None;
    // Seconds left, in double: in float, the rounding of each 1/60 step ends a minute a frame late.
    double _timer = 0;
    float _minSize = 0;
    platform::RoutineHandle _winRoutine;
    platform::WaitForSeconds _waitForSeconds{1.5f};
    float _currentCountBody = 0;
    float _countBodyMax = 0;
};

}  // namespace Game::Scripts::Controller
