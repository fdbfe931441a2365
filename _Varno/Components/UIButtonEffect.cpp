/*
 * Gives press feedback by tweening the object between the scale recorded in Awake and nine tenths
 * of it. Both pointer handlers pass the same TakesPresses test first.
 */
#include "_Varno/Components/UIButtonEffect.h"

#include "_Varno/Controller/MusicController.h"
#include "platform/core/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Varno::Scripts::Components {

void UIButtonEffect::Awake() {
    _transform = &transform();
    // Tweens aim at this recorded size, not at the current scale, so quick repeated presses do not
    // add up: an origin of 2 shrinks to 1.8 each time.
    _originScale = _transform->localScale();
}

bool UIButtonEffect::TakesPresses() const {
    const platform::Button* button = gameObject().GetComponent<platform::Button>();
    // An object without a button counts as pressable.
    return !button || button->interactable();
}

void UIButtonEffect::OnPointerDown(platform::PointerEventData&) {
    if (!TakesPresses()) return;
    if (auto* music = Controller::MusicController::Instance())
        music->PlayOneShot(DataScripts::SoundName::SfxClick, DataScripts::SourceAudio::UI, -1);
    platform::Haptics::Play(platform::HapticPreset::LightImpact);
    platform::Tweens::Scale(*_transform, _originScale * kPressedScale, kDuration).SetUpdate(true);
}

void UIButtonEffect::OnPointerUp(platform::PointerEventData&) {
    if (!TakesPresses()) return;
    platform::Tweens::Scale(*_transform, _originScale, kDuration).SetUpdate(true);
}

void UIButtonEffect::OnDestroy() { platform::Tweens::Kill(&gameObject()); }

}  // namespace Varno::Scripts::Components
