/*
 * Runs one play of a level: Start builds it from the saved level's template, sends the first
 * counter and timer values, then fits the camera and the area around it. Update counts the time
 * down and broadcasts it until an ending is recorded. Win, time-up and train-full all pass through
 * End, whose flag lets just the first one report a result and open a popup. The order in Start
 * matters, since the area has to be placed before the level is shifted into it.
 */
#include "_Game/Scripts/Controller/GamePlayController.h"

#include <algorithm>
#include <map>

#include "_Game/Scripts/Component/CheckPoint.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/LogEvent.h"
#include "_Game/Scripts/Popup/PopupLose.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Varno/Controller/PopupController.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Utilities/Camera Fit/CameraFit.h"
#include "_Varno/Utilities/VLog.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Controller {

using namespace platform;

namespace {

int SavedLevel() { return Varno::Data::DataManager::Instance().UserData().CurrentLevel(); }

/// Hides every popup and shows the given one, when the scene has a popup controller.
void ShowOnly(Ref<Varno::BoxBase::BasePopup> Varno::Controller::PopupController::*which) {
    auto* popups = Varno::Controller::PopupController::Instance();
    if (!popups) return;
    popups->HideAllPopup();
    if (auto* popup = (popups->*which).get()) popup->Show();
}

/// Hides every popup and shows the lose popup with the ending's title.
void ShowLose(bool timeUp) {
    auto* popups = Varno::Controller::PopupController::Instance();
    if (!popups) return;
    popups->HideAllPopup();
    Varno::BoxBase::BasePopup* popup = popups->PopupLose.get();
    // The cast gives null both for a missing popup and for one of another type; the latter is
    // still shown, just without a title.
    if (auto* lose = dynamic_cast<Popup::PopupLose*>(popup)) {
        if (timeUp)
            lose->ShowTimeUp();
        else
            lose->ShowTrainFull();
    } else if (popup) {
        popup->Show();
    }
}

}  // namespace

GamePlayController::GamePlayController() {
    // Each load of the play scene must run a level start of its own.
    setDontDestroyOnLoad(false);
}

void GamePlayController::SetCurrentCountBody(float value) {
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are reversed.
    _currentCountBody = std::clamp(value, 0.0f, std::max(0.0f, _countBodyMax));
    ChangeCountBody.Invoke(_currentCountBody, _countBodyMax);
}

void GamePlayController::Start() {
    const int level = SavedLevel();
    const Data::LevelTemplate* levelTemplate = Data::DataLevels::Instance().GetLevel(level);
    if (!levelTemplate) return;  // the countdown starts from 0: the play is lost on its first frame
    UpdateMaterialByLevel(level);
    Varno::Utilities::VLog::Log(levelTemplate->name(), "==>");
    // The template holds minutes and the countdown runs in seconds: 2 becomes 120.
    _timer = levelTemplate->ConfigTime() * 60;
    _countBodyMax = levelTemplate->ConfigBody();
    ChangeCountBody.Invoke(_currentCountBody, _countBodyMax);
    LogEvent::StartLevel(level);

    RuleController::GridGlobal* instance = levelTemplate->Instantiate(parentTrain.get());
    if (level == 1) {
        // From the first train's head to the first checkpoint of each board that has one: the last
        // such board wins.
        Grid::BoardController* boards = instance ? instance->Board() : nullptr;
        // The conditional yields a temporary vector, which the const reference keeps alive to the
        // end of this branch.
        const auto& trains = instance ? instance->Trains() : std::vector<Ref<Train>>{};
        TrainHead* head = trains.empty() || !trains[0] ? nullptr : trains[0]->Head();
        if (boards && tutorialPlay)
            for (const auto& board : boards->Boards()) {
                if (!board || board->CheckPoints().empty() || !board->CheckPoints()[0]) continue;
                tutorialPlay->SetTransform(head ? &head->transform() : nullptr,
                                           &board->CheckPoints()[0]->transform());
            }
    } else if (tutorialPlay) {
        tutorialPlay->gameObject().SetActive(false);
    }
    OnChangedTimer.Invoke(Timer());

    if (instance) _minSize = static_cast<float>(instance->GridSize().x);
    if (CameraFit* fit = CameraFit::Instance()) fit->SetOrthoAtReference(_minSize);
    Camera* cam = Camera::main();
    if (cam && areaCollider) {
        // Read after the fit, so that the area follows the size the camera has for this level.
        const float s = cam->orthographicSize();
        Transform& area = areaCollider->transform();
        const Vec3 p = area.position();
        // Depth varies inversely with the camera size: at twice baseSize the area sits at half of
        // baseZ.
        area.setPosition(Vec3(p.x, p.y, baseZ / (s / baseSize)));
    }
    ClampLevelInside(instance ? &instance->gameObject() : nullptr);
    if (tutorialPlay) tutorialPlay->Play();
    if (auto* popups = Varno::Controller::PopupController::Instance())
        if (auto* unlock = popups->PopupUnlockFeature.get()) unlock->Show();
}

void GamePlayController::Update() {
    if (_isEndGame) return;
    _timer -= Time::deltaTime();
    // Written as a negation so that a NaN timer also ends the level instead of running on for
    // ever.
    if (!(_timer > 0)) {
        _timer = 0;
        OnLoseTimeUp();
    }
    // Sent on the losing frame too, so listeners get a last value; from the next frame on Update
    // returns at the top.
    OnChangedTimer.Invoke(Timer());
}

// What moves in objects kept for the whole run (the coins still flying) goes on into the next scene.
void GamePlayController::OnDisable() { Tweens::KillAllBut(platform::World::Get().scenes().survivors()); }

// Returns true for the first ending only. If a win is recorded and the time then runs out, the
// second call gets false and opens no popup.
bool GamePlayController::End(Ending ending, bool isWin) {
    if (_isEndGame) return false;
    _isEndGame = true;
    _ending = ending;
    LogEvent::EndLevel(SavedLevel(), isWin);
    return true;
}

void GamePlayController::OnLoseTimeUp() {
    if (End(Ending::TimeUp, false)) ShowLose(true);
}

void GamePlayController::OnLoseTrainFull() {
    if (End(Ending::TrainFull, false)) ShowLose(false);
}

void GamePlayController::OnWin() {
    if (!End(Ending::Win, true)) return;
    for (const auto& p : particleSystems)
        if (p) p->Stop();
    // A second pass, so that every system has been stopped before the first one plays.
    for (const auto& p : particleSystems)
        if (p) p->Play();
    StopCoroutine(_winRoutine);
    _winRoutine = StartCoroutine(ShowWinPopup());
}

Routine GamePlayController::ShowWinPopup() {
    co_await _waitForSeconds;
    ShowOnly(&Varno::Controller::PopupController::PopupWin);
}

// Measures the level's extent along world z from its renderers and moves it by the amount it
// sticks out of the area.
void GamePlayController::ClampLevelInside(GameObject* obj) {
    if (!obj || !areaCollider) {
        Log::Error("Thiếu ParentLevel hoặc BoxCollider!");
        return;
    }
    const auto renderers = obj->GetComponentsInChildren<Renderer>(true);
    if (renderers.empty()) return;
    float minZ = 0, maxZ = 0;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Bounds b = renderers[i]->bounds();
        const float lo = b.center.z - b.extents.z, hi = b.center.z + b.extents.z;
        // The first renderer seeds the range. Starting from 0 instead would stretch a level
        // spanning 5 to 8 down to the origin.
        minZ = i == 0 ? lo : std::min(minZ, lo);
        maxZ = i == 0 ? hi : std::max(maxZ, hi);
    }
    const Transform& area = areaCollider->transform();
    const float centre = area.TransformPoint(areaCollider->center()).z;
    // The collider's size is local, so the scale is applied: size 10 at scale 2 gives a half
    // length of 10.
    const float half = areaCollider->size().z * area.lossyScale().z * 0.5f;
    const float areaMin = centre - half, areaMax = centre + half;
    float offset = 0;
    // A level spanning -7 to 2 in an area of -5 to 5 gets an offset of 2 and ends up at -5 to 4.
    if (minZ < areaMin) offset += areaMin - minZ;
    if (maxZ > areaMax) offset -= maxZ - areaMax;
    const Vec3 move(0, 0, offset);
    // The shift goes to the parent the level was instantiated with, not to the level's own
    // transform.
    if (parentTrain) parentTrain->Translate(move);
    Log::Info("✅ Level adjusted: offset=" + move.ToString());
}

void GamePlayController::UpdateMaterialByLevel(int currentLevel) {
    const auto& config = Varno::DataScripts::GameConfig::Instance();
    if (config.Materials.empty() || !targetRenderer) return;
    const int step = config.LevelChangeMarterial;
    // The material changes every step levels: with a step of 5, levels 1 to 5 give 0 and 6 to 10
    // give 1. A step of 0 would divide by zero, so it stays on the first material.
    int index = step == 0 ? 0 : (currentLevel - 1) / step;
    const int count = static_cast<int>(config.Materials.size());
    // The remainder wraps round the list: with 3 materials, index 3 is 0 again. A level below 1
    // can leave a negative remainder, which the clamp lifts to 0.
    index = std::clamp(index % count, 0, count - 1);
    targetRenderer->setMaterial(MaterialNamed(config.Materials[index]));
}

std::shared_ptr<Material> GamePlayController::MaterialNamed(const std::string& name) {
    // Being static, the cache outlives this controller, so a reload of the play scene reuses the
    // materials already created.
    static std::map<std::string, std::shared_ptr<Material>> materials;
    auto& m = materials[name];
    // The name is the texture's path under the assets folder.
    if (!m) m = Material::Create(name, Color::white(), name);
    return m;
}

}  // namespace Game::Scripts::Controller
