/*
 * Passes the engine's Update and FixedUpdate on to registered ILoop objects from one shared
 * registry. Register stores each participant with its engine handle, if it has one, and Pass uses
 * the handles to skip freed participants while it walks a copy of the list. Instance finds or
 * creates the registry; Awake claims the static reference or destroys a duplicate.
 */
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
            // Nothing is assigned here because the new component's Awake sets _instance.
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

const GameLoopController::Entry* GameLoopController::Find(const ILoop* updatable) const {
    // A freed participant's address may come back as a new one: only a live entry matches.
    for (const Entry& e : _updatables)
        if (e.participant == updatable && e.live()) return &e;
    return nullptr;
}

void GameLoopController::DropDead() {
    std::erase_if(_updatables, [](const Entry& e) { return !e.live(); });
}

size_t GameLoopController::count() const {
    return static_cast<size_t>(std::count_if(_updatables.begin(), _updatables.end(),
                                             [](const Entry& e) { return e.live(); }));
}

void GameLoopController::Register(ILoop* updatable) {
    if (!updatable) return;
    DropDead();
    if (Find(updatable)) return;
    // The cast tells whether the participant is also an engine object. If it is not, the handle
    // stays empty and live() is true for good, so such a participant must unregister before it is
    // destroyed.
    auto* object = dynamic_cast<platform::EngineObject*>(updatable);
    _updatables.push_back({updatable, object ? object->handle() : platform::Handle{}});
}

void GameLoopController::UnRegister(ILoop* updatable) {
    // The pointer difference is the entry's index: for the third entry it is 2, so begin() + 2 is
    // erased.
    if (const Entry* e = Find(updatable)) _updatables.erase(_updatables.begin() + (e - _updatables.data()));
}

template <class Fn>
void GameLoopController::Pass(Fn&& call) {
    platform::Ref<GameLoopController> self(this);
    DropDead();
    // A callback may register or unregister, which can move the elements of _updatables; the copy
    // keeps this loop's iterators valid.
    const std::vector<Entry> pass = _updatables;
    for (const Entry& e : pass) {
        // A participant may unregister or free others, or destroy this registry.
        if (!self) return;
        if (!e.live() || Find(e.participant) == nullptr) continue;
        call(*e.participant);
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
    // A duplicate destroyed by Awake also ends up here and must not clear the reference to the
    // registry in use.
    if (_instance.get() == this) _instance.reset();
}

}  // namespace Varno::Controller
