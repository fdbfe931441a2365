/*
 * Shows the body count that the game-play controller broadcasts. Start subscribes with this
 * object's UpdateCountBody and keeps the listener id, which OnDisable uses to unsubscribe.
 */
#include "_Game/Scripts/Component/CountBodyUI.h"

#include <charconv>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Component {

using Controller::GamePlayController;

void CountBodyUI::OnValidate() {
    VBehaviour::OnValidate();
    txtCountBody = gameObject().GetComponentInChildren<platform::TextBase>(true);
}

void CountBodyUI::Awake() {
    VBehaviour::Awake();
    if (!txtCountBody) OnValidate();
}

void CountBodyUI::Start() {
    VBehaviour::Start();
    if (auto* gp = GamePlayController::Instance())
        _listener = gp->ChangeCountBody.AddListener(*this, [this](float c, float m) { UpdateCountBody(c, m); });
}

void CountBodyUI::OnDisable() {
    VBehaviour::OnDisable();
    // The controller is looked up again rather than stored, because it may be gone by the time
    // this object is disabled.
    if (auto* gp = GamePlayController::Instance()) gp->ChangeCountBody.RemoveListener(_listener);
    _listener = 0;
}

void CountBodyUI::UpdateCountBody(float current, float max) {
    platform::TextBase* t = txtCountBody.get();
    if (!t) return;
    // Exact float comparison works at the limit because the controller clamps the count to the
    // same maximum it sends, so 12 of 12 compares equal.
    if (current == max) {
        t->setColor(colorFull);
        t->setText("Full");
    } else {
        t->setColor(colorNormal);
        t->setText(Shortest(current) + "/" + Shortest(max));
    }
}

std::string CountBodyUI::Shortest(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace Game::Scripts::Component
