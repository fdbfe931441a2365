/*
 * Runs the loading screen with coroutines. Start picks one of two flows: the single one replaces
 * this scene with the play scene, the additive one loads the home scene beside it and then hands
 * over to SceneController. AnimateLabel runs alongside either. The SDK's event sets _isBrevixDone,
 * which the single flow needs before it lets the play scene appear. The bar's fill amount serves
 * as the progress state: TweenFill moves it and RefreshPercent derives the percent text from it.
 */
#include "_Varno/Controller/LoadingController.h"

#include <string>

#include "_Varno/Controller/SceneController.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Utilities/VString.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/tween/Tweens.h"

namespace Varno::Controller {
namespace {

platform::SceneManager& Scenes() { return platform::World::Get().scenes(); }

}  // namespace

void LoadingController::Awake() {
    platform::World& world = platform::World::Get();
    world.targetFrameRate = 60;
    world.vSyncCount = 0;
    SetFill(0);
}

void LoadingController::Start() {
    if (platform::TextBase* t = txtPercent.get()) t->setText("0%");
    if (DataScripts::GameConfig::Instance().LoadSceneMode == platform::LoadSceneMode::Single)
        StartCoroutine(SingleFlow());
    else
        StartCoroutine(AdditiveFlow());
    StartCoroutine(AnimateLabel());
    // The SDK may answer at once (it finished earlier) or long after this screen is gone.
    _subscription = platform::Brevik::SubscribeOnInitFinishedEvent(
        [self = platform::Ref<LoadingController>(this)](bool ad, bool tracking) {
            if (LoadingController* c = self.get()) c->BrevixInitDone(ad, tracking);
        });
}

void LoadingController::OnDestroy() {
    platform::Brevik::UnsubscribeOnInitFinishedEvent(_subscription);
    // Not limited to _fillTween: tweens started by other objects end here as well.
    platform::Tweens::KillAll(false);
}

void LoadingController::BrevixInitDone(bool, bool) {
    platform::Log::Info("--> BrevixInitDone");
    _isBrevixDone = true;
}

float LoadingController::Fill() const {
    const platform::Image* bar = progressBar.get();
    // Without a bar the fill reads as 0, so the percent text stays at "0%".
    return bar ? bar->fillAmount() : 0.0f;
}

void LoadingController::SetFill(float fill) {
    if (platform::Image* bar = progressBar.get()) bar->setFillAmount(fill);
}

void LoadingController::RefreshPercent() {
    platform::TextBase* t = txtPercent.get();
    if (!t) return;
    // A fill of 0.456 becomes 45.6 and is shown as "46%".
    t->setText(std::to_string(platform::Mathf::RoundToInt(Fill() * 100.0f)) + "%");
}

void LoadingController::TweenFill(float to, float duration) {
    // The earlier tween must end first, or both would write the fill. The new one starts from
    // whatever Fill() returns, so if the bar stands at 0.5 when the scene is ready, it runs on
    // from 0.5 without a jump.
    _fillTween.Kill();
    platform::Ref<LoadingController> self(this);
    _fillTween = platform::Tweens::To<float>([self] { return self ? self->Fill() : 0.0f; },
                                             [self](float v) {
                                                 if (LoadingController* c = self.get()) {
                                                     c->SetFill(v);
                                                     c->RefreshPercent();
                                                 }
                                             },
                                             to, duration)
                     .SetEase(platform::Ease::Linear)
                     .SetTarget(progressBar.get());
}

platform::Routine LoadingController::SingleFlow() {
    auto op = Scenes().LoadSceneAsync(Utilities::VString::GAME_PLAY, platform::LoadSceneMode::Single);
    if (!op) co_return;
    op->setAllowSceneActivation(false);
    co_await _waitForSeconds;
    // This stretch follows a timer, not the load: linear from 0 to 0.8 in three seconds, so about
    // 0.4 after 1.5 seconds. The rest of the bar is kept for the moment when scene and SDK are
    // both ready.
    TweenFill(0.8f, 3.0f);
    while (!op->isDone()) {
        co_await platform::WaitForSeconds(0.1f);
        // Progress rests at 0.9 and isDone() stays false while activation is held back, so the
        // loop keeps polling here until the SDK has finished too.
        if (op->progress() >= 0.9f) {
            if (_isBrevixDone) {
                TweenFill(1.0f, 0.5f);
                co_await _waitForSeconds;
                op->setAllowSceneActivation(true);
            }
            co_await platform::NextFrame{};
        }
        co_await platform::NextFrame{};
    }
    SetFill(1);
}

platform::Routine LoadingController::AdditiveFlow() {
    co_await _waitForSeconds;
    auto op = Scenes().LoadSceneAsync(Utilities::VString::HOME_SCENE, platform::LoadSceneMode::Additive);
    if (!op) co_return;
    // Captures nothing of this controller, so it does not depend on the loading screen still being
    // there.
    op->completed = [] {
        if (platform::Scene* home = Scenes().GetSceneByName(Utilities::VString::HOME_SCENE))
            Scenes().SetActiveScene(home);
    };
    while (!op->isDone()) {
        // Scales 0.9 to a full bar: progress 0.45 gives 0.5, and the final 1.0 would give 1.11
        // without the clamp.
        SetFill(platform::Mathf::Clamp01(op->progress() / 0.9f));
        co_await platform::NextFrame{};
    }
    SetFill(1);
    co_await _waitForSeconds;
    // Looked up after the last wait, so the pointer is not carried across a suspension in which
    // the object could go away.
    SceneController* scenes = SceneController::Instance();
    if (!scenes) {
        platform::Log::Error("Loading: no SceneController to load \"GamePlay\" with");
        co_return;
    }
    scenes->LoadSceneMultiple(Utilities::VString::GAME_PLAY, [] {
        // This unloads the scene that the controller itself was built in, which is why the
        // callback captures nothing and looks up SceneController again.
        Scenes().UnloadSceneAsync(Utilities::VString::LOADING);
        if (SceneController* s = SceneController::Instance()) s->LoadScene(Utilities::VString::GAME_PLAY);
    });
}

platform::Routine LoadingController::AnimateLabel() {
    const platform::WaitForSeconds second(1.0f);
    static constexpr const char* kFrames[] = {".Loading", "..Loading", "...Loading"};
    // Has no exit of its own; each round takes three seconds, one for each text, and the wait
    // hands control back in between.
    for (;;) {
        for (const char* text : kFrames) {
            if (platform::TextBase* t = txtLoading.get()) t->setText(text);
            co_await second;
        }
    }
}

}  // namespace Varno::Controller
