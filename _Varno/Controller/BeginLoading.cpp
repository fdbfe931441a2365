/*
 * Runs one coroutine from Start that waits, begins loading the chosen scene and holds back its
 * activation until it is ready.
 */
#include "_Varno/Controller/BeginLoading.h"

#include <filesystem>

#include "platform/core/World.h"
#include "platform/scene/AsyncOperation.h"

namespace Varno::Controller {

void BeginLoading::Start() { StartCoroutine(Load()); }

std::string BeginLoading::NextSceneInBuild() {
    platform::SceneManager& scenes = platform::World::Get().scenes();
    const platform::Scene* active = scenes.GetActiveScene();
    // With no active scene, -1 + 1 selects index 0. Of four scenes, the last has index 3, so next
    // is 4 and wraps to 0.
    int next = (active ? active->buildIndex() : -1) + 1;
    if (next >= scenes.sceneCountInBuildSettings()) next = 0;
    return std::filesystem::path(scenes.GetScenePathByBuildIndex(next)).stem().string();
}

platform::Routine BeginLoading::Load() {
    co_await platform::WaitForSeconds(delayBeforeLoad);
    const std::string scene = nextSceneName.empty() ? NextSceneInBuild() : nextSceneName;
    auto op = platform::World::Get().scenes().LoadSceneAsync(scene, platform::LoadSceneMode::Single);
    if (!op) co_return;
    // While activation is held back, progress stops at 0.9, so the loop below waits for that value
    // and not for 1.
    op->setAllowSceneActivation(false);
    while (op->progress() < 0.9f) co_await platform::NextFrame{};
    op->setAllowSceneActivation(true);
}

}  // namespace Varno::Controller
