#pragma once
#include "_Varno/Components/VBehaviour.h"
#include "_Varno/Localization/Scripts/LanguageID.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Varno::Localization::Scripts {

/// A label showing the text of its key in the player's language (GameData.Languages). It follows
/// every language change while enabled, and catches up when enabled again. When the table has no
/// text for the key the label keeps the text it had, and a warning names the key.
class SetTextLanguageId : public Components::VBehaviour {
public:
    LanguageID languageID = LanguageID::Start;
    /// Filled from the object on validation (and at creation when both are still empty); either may be
    /// absent.
    platform::Ref<platform::RichText> txtLabel;
    platform::Ref<platform::Text> txtText;
    /// Shown in capitals.
    bool isUpper = false;

    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();

    platform::Signal<>::ListenerId _listener = 0;
};

}  // namespace Varno::Localization::Scripts
