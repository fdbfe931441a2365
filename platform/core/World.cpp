#include "platform/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform {
namespace {
// Live worlds, oldest first; the last one is current. Worlds may end in any order.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
World* g_current = nullptr;
}  // namespace

World::World()
    : scenes_(std::make_unique<SceneManager>()), tweens_(std::make_unique<TweenManager>()) {
    LiveWorlds().push_back(this);
    g_current = this;
}

World::~World() {
    // Its own teardown hooks act on this world, also when a newer one is current.
    std::vector<World*>& worlds = LiveWorlds();
    std::erase(worlds, this);
    g_current = this;
    // Scenes go first, while routines, tweens and systems can still hear about it.
    scenes_->UnloadAll();
    routines_.Clear();
    tweens_->KillAll();
    systems_.clear();
    scenes_.reset();
    g_current = worlds.empty() ? nullptr : worlds.back();
}

World& World::Get() {
    if (!g_current) {
        // Engine calls need a world to act on; carrying on with a stand-in would hide the fault.
        std::fputs(
            "Engine call with no world: make a platform::World before using objects, clocks or scenes\n",
            stderr);
        std::abort();
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    if (systems_.size() >= kMaxSystems) Log::Error("Too many world systems; the newest one is not stepped");
    int order = system->order();
    auto it = std::find_if(systems_.begin(), systems_.end(),
                           [order](const SystemSlot& s) { return s.system->order() > order; });
    systems_.insert(it, SystemSlot{type, std::move(system)});
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void World::RunStartPass() {
    // Components woken during the pass get their Start in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        const Hook hook{c, c->handle()};
        updateList_.push_back(hook);
        lateList_.push_back(hook);
        fixedList_.push_back(hook);
        c->Start();
    }
    startQueue_.clear();
}

template <class Fn>
void World::ForEachSystem(Fn&& fn) {
    // A system made during the pass (first use from inside another) joins the next one.
    WorldSystem* snapshot[kMaxSystems];
    size_t n = std::min(systems_.size(), kMaxSystems);
    for (size_t i = 0; i < n; ++i) snapshot[i] = systems_[i].system.get();
    for (size_t i = 0; i < n; ++i) fn(*snapshot[i]);
}

template <class Fn>
void World::ForEachStarted(std::vector<Hook>& list, uint8_t skipFlag, Fn&& fn) {
    PruneHooks();
    // Every pointer is good until a hook frees something; from then on each is looked up by its
    // handle. Components started during the pass join next frame.
    const uint8_t skip = skipFlag | Component::kDisabled | Component::kOwnerInactive;
    const uint64_t& freedNow = EngineObject::FreedCounter();
    const uint64_t freed = freedNow;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Components lie apart in memory; asking early hides the wait. A freed one is only a hint.
        if (i + 16 < n) __builtin_prefetch(list[i + 16].component);
        Component* c = list[i].component;
        if (freedNow != freed && !(c = static_cast<Component*>(EngineObject::Resolve(list[i].handle))))
            continue;
        if (!(c->flags_ & skip)) fn(*c);
    }
}

void World::PruneHooks() {
    const uint64_t freed = EngineObject::FreedCount();
    if (freed == hooksPrunedAt_ && !Component::emptyHookRan_) return;
    hooksPrunedAt_ = freed;
    Component::emptyHookRan_ = false;
    auto prune = [](std::vector<Hook>& list, uint8_t flag) {
        std::erase_if(list, [flag](const Hook& h) {
            auto* c = static_cast<Component*>(EngineObject::Resolve(h.handle));
            return !c || (c->flags_ & flag);
        });
    };
    prune(updateList_, Component::kNoUpdate);
    prune(lateList_, Component::kNoLateUpdate);
    prune(fixedList_, Component::kNoFixedUpdate);
}

void World::Step(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = std::min(realDelta, kMaxGameDelta) * timeScale_;
    realTime_ += unscaledDeltaTime_;
    gameTime_ += deltaTime_;
    ++frameCount_;
    inFrame_ = true;

    ForEachSystem([&](WorldSystem& s) { s.BeginFrame(); });
    RunStartPass();

    for (int steps = 0; fixedTime_ + kFixedDeltaTime <= gameTime_ + kClockSlack; ++steps) {
        if (steps == kMaxFixedStepsPerFrame) {
            // Drop the steps this frame has no room for; the fixed clock stays on its grid.
            fixedTime_ +=
                std::floor((gameTime_ + kClockSlack - fixedTime_) / kFixedDeltaTime) * kFixedDeltaTime;
            break;
        }
        fixedTime_ += kFixedDeltaTime;
        ForEachSystem([&](WorldSystem& s) { s.FixedStep(); });
        ForEachStarted(fixedList_, Component::kNoFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    }

    RunStartPass();
    ForEachStarted(updateList_, Component::kNoUpdate, [](Component& c) { c.Update(); });
    routines_.Tick(frameCount_);
    tweens_->Tick(deltaTime_, unscaledDeltaTime_);
    ForEachStarted(lateList_, Component::kNoLateUpdate, [](Component& c) { c.LateUpdate(); });

    inEndOfFrame_ = true;
    routines_.TickEndOfFrame(frameCount_);
    inEndOfFrame_ = false;

    FlushDestroys();
    inFrame_ = false;
    scenes_->Tick();
    ForEachSystem([&](WorldSystem& s) { s.Render(); });
}

void World::RunFrames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

void World::RunRealtime(const std::function<bool()>& keepRunning) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (keepRunning()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(dt);
        if (targetFrameRate > 0 && vSyncCount == 0) {
            auto frameEnd = now + std::chrono::duration<double>(1.0 / targetFrameRate);
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

void World::QueueDestroy(GameObject& o) { destroyObjects_.emplace_back(&o); }
void World::QueueDestroy(Component& c) { destroyComponents_.emplace_back(&c); }

void World::FlushDestroys() {
    // A destroy hook may queue more destroys: keep going until the queues are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        auto components = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        for (auto& c : components)
            if (c) GameObject::DestroyImmediate(c.get());
        for (auto& o : objects)
            if (o) GameObject::DestroyImmediate(o.get());
    }
}

void World::NotifyDeactivated(GameObject& o) {
    for (auto& c : o.components())
        if (c) routines_.StopAll(*c);
    ForEachSystem([&](WorldSystem& s) { s.OnObjectDeactivated(o); });
}

void World::Broadcast(const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> all;
    auto collect = [&all](GameObject* root) {
        for (Component* c : root->GetComponentsInChildren<Component>(true))
            if (c->awoken()) all.emplace_back(c);
    };
    for (auto& s : scenes_->loadedScenes())
        for (GameObject* r : s->GetRootGameObjects()) collect(r);
    for (GameObject* r : scenes_->survivors().GetRootGameObjects()) collect(r);
    for (auto& r : all)
        if (r) fn(*r);
}

void World::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::Quit() {
    if (quitting_) return;
    quitting_ = true;
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace platform
