#pragma once
#include <string>

#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/math/Color.h"
#include "platform/ui/TextBase.h"

namespace Game::Scripts::Component {

/// The body-car counter of the HUD: "current/max", or "Full" in its own colour at the limit.
class CountBodyUI : public Varno::Components::VBehaviour {
public:
    int _countBodyMax = 0;
    platform::Ref<platform::TextBase> txtCountBody;
    int _currentCountBody = 0;
    platform::Color colorNormal = platform::Color::white();
    platform::Color colorFull = platform::Color::FromBytes(255, 80, 80);

    /// Filled from the children when empty.
    void OnValidate() override;
    void Awake() override;
    /// Listens to the game-play controller's counter, when there is one.
    void Start() override;
    void OnDisable() override;

    void UpdateCountBody(float current, float max);
    /// A number in its shortest decimal form: 3 → "3", 2.5 → "2.5".
    static std::string Shortest(float value);

private:
    platform::Signal<float, float>::ListenerId _listener = 0;
};

}  // namespace Game::Scripts::Component
