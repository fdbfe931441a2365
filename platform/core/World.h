#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/ScratchPool.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/WorldSystem.h"

namespace platform {

class Component;
class GameObject;
class TweenManager;

/// Owns a running game: its scenes, clocks, routines, tweens and systems, and steps frames.
/// One world is current at a time, the newest alive; engine calls made by game code act on it.
/// A world being torn down is current while its own teardown hooks run.
///
/// One frame, in order: systems' input → start pass → fixed steps (systems, then fixed-step hooks)
/// → start pass → every-frame hooks → routines → tweens → after-all-updates hooks → end-of-frame
/// routines → deferred destroys → scene phase → render.
class World {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    /// The game clock never jumps by more than this in one frame: a stall reads as a pause.
    static constexpr float kMaxGameDelta = 1.0f / 3.0f;
    /// At most this many fixed steps run in one frame: all a frame of kMaxGameDelta needs at time
    /// scale 1. Beyond it (fast time scales) the rest of the frame's game time gets no fixed steps:
    /// it is lost to the fixed clock, as a stall's time is lost to the game clock.
    static constexpr int kMaxFixedStepsPerFrame = static_cast<int>(kMaxGameDelta / kFixedDeltaTime) + 1;
    /// Clocks are sums of frame deltas: a deadline counts as reached within this slack.
    static constexpr double kClockSlack = 1e-9;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world: the newest one alive. Calling it with none alive is a programming error
    /// and ends the program with a message.
    static World& Get();
    static bool HasCurrent();

    /// Runs one frame that took realDelta seconds.
    void Step(float realDelta);
    /// Runs frames at a fixed delta (headless runs and tests).
    void RunFrames(int frames, float delta = 1.0f / 60.0f);
    /// Runs in real time until keepRunning answers false, pacing to targetFrameRate.
    void RunRealtime(const std::function<bool()>& keepRunning);

    // Clocks.
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double fixedTime() const { return fixedTime_; }
    bool inEndOfFrame() const { return inEndOfFrame_; }
    /// True while Step runs: scene loads then wait for the frame's scene phase.
    bool inFrame() const { return inFrame_; }

    // Frame settings, kept for the presentation layer.
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool screenNeverSleeps = false;
    bool multiTouchEnabled = true;

    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    /// Snapshot lists for activation passes, which hooks may re-enter.
    ScratchPool<Ref<GameObject>>& objectScratch() { return objectScratch_; }
    ScratchPool<Ref<Component>>& componentScratch() { return componentScratch_; }

    /// The world's one system of type T, made on first use.
    template <class T>
    T& system() {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* findSystem() const {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
        return nullptr;
    }

    /// Sends the app's pause or resume notice to every live component.
    void SendApplicationPause(bool paused);
    /// Sends the quit notice to every live component; isQuitting() reads true from then on.
    void Quit();
    bool isQuitting() const { return quitting_; }

    // Called by objects and components.
    void QueueStart(Component& c);
    void QueueDestroy(GameObject& o);
    void QueueDestroy(Component& c);
    void NotifyDeactivated(GameObject& o);

private:
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };

    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void RunStartPass();
    static constexpr size_t kMaxSystems = 32;
    template <class Fn>
    void ForEachSystem(Fn&& fn);
    /// A component in a per-frame list: the pointer is used while nothing was freed, the handle after.
    struct Hook {
        Component* component;
        Handle handle;
    };
    template <class Fn>
    void ForEachStarted(std::vector<Hook>& list, uint8_t skipFlag, Fn&& fn);
    /// Drops the freed, and those whose hook turned out to be the empty base one; only when
    /// something was freed or an empty hook ran since the last time.
    void PruneHooks();
    void FlushDestroys();
    void Broadcast(const std::function<void(Component&)>& fn);

    // Before the scenes: their teardown still borrows from these.
    ScratchPool<Ref<GameObject>> objectScratch_;
    ScratchPool<Ref<Component>> componentScratch_;
    std::unique_ptr<SceneManager> scenes_;
    RoutineScheduler routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::vector<SystemSlot> systems_;

    std::vector<Ref<Component>> startQueue_;
    // Per-frame hook lists, in start order; a component leaves a list once its hook proves empty.
    std::vector<Hook> updateList_, lateList_, fixedList_;
    uint64_t hooksPrunedAt_ = 0;  // EngineObject::FreedCount() at the last prune
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;

    double gameTime_ = 0, realTime_ = 0, fixedTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool inEndOfFrame_ = false;
    bool inFrame_ = false;
    bool quitting_ = false;
};

}  // namespace platform
