#include "_Varno/Controller/GameLoopController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Varno::Controller {

GameLoopController* GameLoopController::Instance() {
    // Quitting belongs to the run (the world), so a later run starts with a registry again.
    if (platform::World::Get().isQuitting()) return nullptr;
    if (!_instance) {
        if (auto* found = platform::GameObject::FindObjectOfType<GameLoopController>()) {
            _instance = found;
        } else {
            platform::GameObject::Create("GameLoopController")->AddComponent<GameLoopController>();
        }
    }
    return _instance.get();
}

void GameLoopController::Awake() {
    if (!_instance) {
        _instance = this;
        if (!gameObject().parentObject()) platform::GameObject::DontDestroyOnLoad(&gameObject());
    } else if (_instance.get() != this) {
        platform::GameObject::Destroy(&gameObject());
    }
}

bool GameLoopController::Holds(const ILoop* updatable) const {
    return std::find(_updatables.begin(), _updatables.end(), updatable) != _updatables.end();
}

void GameLoopController::Register(ILoop* updatable) {
    if (updatable && !Holds(updatable)) _updatables.push_back(updatable);
}

void GameLoopController::UnRegister(ILoop* updatable) {
    auto it = std::find(_updatables.begin(), _updatables.end(), updatable);
    if (it != _updatables.end()) _updatables.erase(it);
}

template <class Fn>
void GameLoopController::Pass(Fn&& call) {
    platform::Ref<GameLoopController> self(this);
    const std::vector<ILoop*> pass = _updatables;
    for (ILoop* p : pass) {
        // A participant may unregister others, or destroy this registry.
        if (!self || !Holds(p)) continue;
        call(*p);
    }
}

void GameLoopController::Update() {
    Pass([](ILoop& p) { p.VUpdate(); });
}

void GameLoopController::FixedUpdate() {
    Pass([](ILoop& p) { p.VFixUpdate(); });
}

void GameLoopController::OnApplicationQuit() { _instance.reset(); }

void GameLoopController::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

}  // namespace Varno::Controller
