#pragma once
#include <vector>

#include "_Varno/Controller/ILoop.h"
#include "platform/core/Component.h"
#include "platform/core/EngineObject.h"
#include "platform/core/Ref.h"

namespace Varno::Controller {

/// A registry of per-frame participants that survives scene loads. Participants take themselves
/// off (UnRegister) before they go; one taken off during a pass is not called for the rest of it,
/// and one added during a pass is first called in the next. A participant that is an engine object
/// (a component) and is freed without taking itself off is skipped from then on and dropped.
class GameLoopController : public platform::Component {
public:
    /// The registry: found in the loaded scenes or made on a new "GameLoopController" object;
    /// null once the app is quitting.
    static GameLoopController* Instance();

    /// Adds the participant unless it is already there.
    void Register(ILoop* updatable);
    /// Removes it; an absent one is ignored.
    void UnRegister(ILoop* updatable);
    /// Participants still alive.
    size_t count() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Entry {
        ILoop* participant;
        platform::Handle owner;  // empty when the participant is no engine object
        bool live() const { return owner.empty() || platform::EngineObject::Resolve(owner); }
    };

    template <class Fn>
    void Pass(Fn&& call);
    /// The live entry of this participant, or null.
    const Entry* Find(const ILoop* updatable) const;
    /// Drops the entries whose participant was freed.
    void DropDead();

    inline static platform::Ref<GameLoopController> _instance;
    std::vector<Entry> _updatables;
};

}  // namespace Varno::Controller
