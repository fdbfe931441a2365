/*
 * Edits a line of UTF-8 text while the field is both in editing state and the EventSystem's
 * selected object. A click starts the edit, and Update then builds each frame's new text and
 * passes it to Set, which limits, stores, shows and announces it. Update also notices lost focus
 * and ends the edit.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// Cuts s after limit code points.
void Limit(std::string& s, int limit) {
    if (limit <= 0) return;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // With limit 2, "aéb" is cut at the lead byte of b, index 3, so both bytes of é stay.
        if (count++ == limit) {
            s.resize(i);
            return;
        }
    }
}

}  // namespace

void InputField::Set(std::string text, bool notify) {
    Limit(text, characterLimit_);
    // Compared after the cut, so typing into a full field raises nothing.
    if (text == text_) return;
    text_ = std::move(text);
    if (TextBase* t = textComponent_.get()) t->setText(text_);
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::setTextComponent(TextBase* t) {
    textComponent_ = t;
    if (t) t->setText(text_);
}

bool InputField::isFocused() const {
    return editing_ && EventSystem::Current().selectedGameObject() == &gameObject() && IsInteractable();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem::Current().SetSelectedGameObject(&gameObject());
    editing_ = true;
}

void InputField::DeactivateInputField() {
    if (!editing_) return;
    // Cleared before onEndEdit, so a listener that deactivates the field again does not raise it
    // twice.
    editing_ = false;
    EventSystem& es = EventSystem::Current();
    if (es.selectedGameObject() == &gameObject()) es.SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!editing_) return;
    if (!isFocused()) {
        DeactivateInputField();
        return;
    }
    std::string next = text_ + Input::textThisFrame();
    if (Input::GetKeyDown(Key::Backspace) && !next.empty()) {
        // Typed text is already appended, so Backspace in the same frame removes its last
        // character, continuation bytes included.
        size_t i = next.size() - 1;
        while (i > 0 && IsContinuation(next[i])) --i;
        next.resize(i);
    }
    Set(std::move(next), true);
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape)) DeactivateInputField();
}

}  // namespace platform
