#pragma once
#include <string>

#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/TextBase.h"

namespace Game::Scripts::Component {

/// The level's countdown as "mm:ss".
class TimerUI : public Varno::Components::VBehaviour {
public:
    platform::Ref<platform::TextBase> txtTimer;

    /// Filled from the children when empty.
    void OnValidate() override;
    void Awake() override;
    /// Listens to the game-play controller's timer, when there is one.
    void Start() override;
    void OnDisable() override;

    void UpdateTimerDisplay(float timer);
    /// Whole minutes and whole seconds of `timer`, two digits each: 125.7 → "02:05".
    static std::string Format(float timer);

private:
    platform::Signal<float>::ListenerId _listener = 0;
};

}  // namespace Game::Scripts::Component
