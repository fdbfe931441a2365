#pragma once
#include <string>

#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"

namespace Game::Scripts::Component {

/// A pooled text that rises, shrinks away and goes back to the object pool.
class FxTextFly : public Varno::Components::VBehaviour {
public:
    platform::Ref<platform::TextBase> text;
    platform::Ref<platform::RectTransform> rectTransform;

    static constexpr float kRise = 100;
    static constexpr float kRiseDuration = 0.5f;
    static constexpr float kShrinkDuration = 0.25f;

    /// Filled from the object and its children when empty.
    void OnValidate() override;
    void Awake() override;
    /// Back to scale 1 at anchored position (0, 0, 0).
    void OnEnable() override;
    /// Shows value, rises to anchored y 100 in 0.5 s, shrinks to 0 in 0.25 s, then is despawned.
    void SetText(const std::string& value);
};

}  // namespace Game::Scripts::Component
