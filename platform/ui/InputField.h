#pragma once
#include <string>

#include "platform/ui/PointerHandlers.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Signal.h"
#include "platform/ui/TextBase.h"

namespace platform {

/// A one-line text box. A press on it focuses it (it becomes the EventSystem's selected object);
/// while focused, typed text is appended, Backspace removes the last character, and Enter or
/// Escape, or a press elsewhere, ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    /// Raised with the whole text after each change by typing or setText.
    Signal<const std::string&> onValueChanged;
    /// Raised with the text when an edit ends.
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    /// Most characters (code points) kept; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    /// Where the text shows (may be unset): it gets the field's text on every change.
    TextBase* textComponent() const { return textComponent_.get(); }
    void setTextComponent(TextBase* t);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;

private:
    void Set(std::string text, bool notify);

    std::string text_;
    int characterLimit_ = 0;
    Ref<TextBase> textComponent_;
    bool editing_ = false;
};

}  // namespace platform
