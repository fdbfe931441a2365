/*
 * Loads run as coroutines that check an AsyncOperation once a frame until it is done. LoadScene
 * and LoadSceneMultiple share LoadRoutine and differ only in the mode, while ReloadRoutine waits,
 * unloads and then loads. LoadSceneAdditive starts a routine only when the configuration is not
 * additive; otherwise it switches root objects at once through SetSceneActiveObjects.
 */
#include "_Varno/Controller/SceneController.h"

#include <memory>
#include <utility>

#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/AsyncOperation.h"

namespace Varno::Controller {
namespace {

platform::SceneManager& Scenes() { return platform::World::Get().scenes(); }

}  // namespace

void SceneController::LoadScene(const std::string& sceneName, Callback onComplete) {
    StartCoroutine(LoadRoutine(sceneName, platform::LoadSceneMode::Single, std::move(onComplete)));
}

void SceneController::LoadSceneMultiple(const std::string& sceneName, Callback onComplete) {
    StartCoroutine(LoadRoutine(sceneName, platform::LoadSceneMode::Additive, std::move(onComplete)));
}

void SceneController::ReloadSceneMultiple(const std::string& sceneName) {
    StartCoroutine(ReloadRoutine(sceneName));
}

// The name and callback are taken by value because the routine outlives the call that started it;
// a reference could dangle after the first co_await. The callback runs once the operation reports
// done, and not at all when the load could not start.
platform::Routine SceneController::LoadRoutine(std::string sceneName, platform::LoadSceneMode mode,
                                               Callback onComplete) {
    std::shared_ptr<platform::AsyncOperation> op = Scenes().LoadSceneAsync(sceneName, mode);
    if (!op) co_return;  // not in the build: the scene manager said so
    while (!op->isDone()) co_await platform::NextFrame{};
    if (onComplete) onComplete();
}

platform::Routine SceneController::ReloadRoutine(std::string sceneName) {
    co_await _waitForSeconds;
    if (Scenes().GetSceneByName(sceneName)) {
        // The old copy has to be gone before the load starts, or two scenes would carry the same
        // name and the lookup at the end could return the wrong one. A null operation skips the
        // wait.
        auto unload = Scenes().UnloadSceneAsync(sceneName);
        while (unload && !unload->isDone()) co_await platform::NextFrame{};
    }
    auto load = Scenes().LoadSceneAsync(sceneName, platform::LoadSceneMode::Additive);
    if (!load) co_return;
    while (!load->isDone()) co_await platform::NextFrame{};
    if (platform::Scene* scene = Scenes().GetSceneByName(sceneName)) Scenes().SetActiveScene(scene);
}

void SceneController::LoadSceneAdditive(const std::string& sceneName, bool active) {
    if (DataScripts::GameConfig::Instance().LoadSceneMode != platform::LoadSceneMode::Additive) {
        LoadScene(sceneName);
        return;
    }
    if (platform::Scene* current = Scenes().GetActiveScene()) {
        const std::string currentName = current->name();  // the scene may change under the next call
        SetSceneActiveObjects(currentName, !active);
    }
    // The named scene comes last so that its state wins when it is also the active one: with
    // active = true its objects go off, then on again.
    SetSceneActiveObjects(sceneName, active);
}

// An unknown name does nothing. Only root objects of a loaded scene are switched, and a scene
// being switched off is not replaced as the active one here.
void SceneController::SetSceneActiveObjects(const std::string& sceneName, bool active) {
    platform::Scene* scene = Scenes().GetSceneByName(sceneName);
    if (active && scene) Scenes().SetActiveScene(scene);
    if (!scene || !scene->isLoaded()) return;
    for (platform::GameObject* root : scene->GetRootGameObjects()) root->SetActive(active);
}

}  // namespace Varno::Controller
