/*
 * Shows the countdown that the game-play controller broadcasts. Start subscribes and keeps the
 * listener id for OnDisable; each value passes through Format before it reaches the text.
 */
#include "_Game/Scripts/Component/TimerUI.h"

#include <cmath>
#include <cstdio>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Component {

using Controller::GamePlayController;

void TimerUI::OnValidate() {
    VBehaviour::OnValidate();
    txtTimer = gameObject().GetComponentInChildren<platform::TextBase>(true);
}

void TimerUI::Awake() {
    VBehaviour::Awake();
    if (!txtTimer) OnValidate();
}

void TimerUI::Start() {
    VBehaviour::Start();
    if (auto* gp = GamePlayController::Instance())
        _listener = gp->OnChangedTimer.AddListener(*this, [this](float t) { UpdateTimerDisplay(t); });
}

void TimerUI::OnDisable() {
    VBehaviour::OnDisable();
    if (auto* gp = GamePlayController::Instance()) gp->OnChangedTimer.RemoveListener(_listener);
    _listener = 0;
}

void TimerUI::UpdateTimerDisplay(float timer) {
    if (platform::TextBase* t = txtTimer.get()) t->setText(Format(timer));
}

std::string TimerUI::Format(float timer) {
    // Infinity and NaN have no minutes or seconds, so they read as 00:00.
    if (!std::isfinite(timer)) timer = 0;
    const double minutes = std::floor(timer / 60.0f);
    // Flooring first keeps the print from rounding up: 59.9 gives 00:59, not 00:60.
    const double seconds = std::floor(std::fmod(timer, 60.0f));
    // Minutes may take more than two digits; even the largest float needs 37, which fits.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02.0f:%02.0f", minutes, seconds);
    return buf;
}

}  // namespace Game::Scripts::Component
