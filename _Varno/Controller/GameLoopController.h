#pragma once
#include <vector>

#include "_Varno/Controller/ILoop.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Varno::Controller {

/// A registry of per-frame participants that survives scene loads. Participants take themselves
/// off (UnRegister) before they go; one taken off during a pass is not called for the rest of it,
/// and one added during a pass is first called in the next.
class GameLoopController : public platform::Component {
public:
    /// The registry: found in the loaded scenes or made on a new "GameLoopController" object;
    /// null once the app is quitting.
    static GameLoopController* Instance();

    /// Adds the participant unless it is already there.
    void Register(ILoop* updatable);
    /// Removes it; an absent one is ignored.
    void UnRegister(ILoop* updatable);
    size_t count() const { return _updatables.size(); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    template <class Fn>
    void Pass(Fn&& call);
    bool Holds(const ILoop* updatable) const;

    inline static platform::Ref<GameLoopController> _instance;
    std::vector<ILoop*> _updatables;
};

}  // namespace Varno::Controller
