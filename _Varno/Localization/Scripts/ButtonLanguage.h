#pragma once
#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/io/SystemLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Varno::Localization::Scripts {

/// A button naming its language in that language (the key CountryLanguage). A click makes it the
/// player's language: every enabled label follows at once, and the choice is saved with the next
/// write of the player record. Without a name in the table the label keeps the text it was built
/// with (a warning names the key), and the button still works.
class ButtonLanguage : public Components::VBehaviour {
public:
    /// Raised after a click has changed the language.
    platform::Signal<> OnClickEvent;

    platform::SystemLanguage Language() const { return _language; }
    void SetLanguage(platform::SystemLanguage value) { _language = value; }

    /// Filled from the object (the label: the first text of the object or its children) on
    /// validation, and at creation where still empty. Without a button it reacts to nothing.
    platform::Ref<platform::Button> btnLanguage;
    platform::Ref<platform::Text> txtLabel;

    void OnValidate() override;
    void Awake() override;
    void Start() override;

private:
    void OnClick();

    platform::SystemLanguage _language = platform::SystemLanguage::Afrikaans;
};

}  // namespace Varno::Localization::Scripts
