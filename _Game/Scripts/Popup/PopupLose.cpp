/*
 * Both entry points write their title and then meet in Show, which makes the group transparent,
 * runs the base's show and leaves the reveal to a coroutine. The handle in _reveal links one show
 * to the next.
 */
#include "_Game/Scripts/Popup/PopupLose.h"

#include "_Varno/Controller/SceneController.h"
#include "_Varno/Utilities/VString.h"

namespace Game::Scripts::Popup {

void PopupLose::Start() {
    BasePopup::Start();
    if (platform::Button* replay = btnReplay.get()) replay->onClick.AddListener(*this, [this] { OnClickReplay(); });
}

void PopupLose::SetTitle(const char* title) {
    if (platform::TextBase* t = txtTile.get()) t->setText(title);
}

void PopupLose::ShowTimeUp() {
    SetTitle(TimeUp);
    Show();
}

void PopupLose::ShowTrainFull() {
    SetTitle(TrainFull);
    Show();
}

void PopupLose::Show() {
    if (platform::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0);
    BasePopup::Show();
    // Without this stop, a show repeated 0.6 s after the first would be revealed by the old
    // coroutine only 0.4 s later.
    StopCoroutine(_reveal);
    _reveal = StartCoroutine(Reveal());
}

platform::Routine PopupLose::Reveal() {
    co_await platform::WaitForSeconds(kRevealDelay);
    PunchMain();
    if (platform::CanvasGroup* group = canvasGroup.get()) group->setAlpha(1);
}

void PopupLose::OnClickReplay() {
    if (auto* scenes = Varno::Controller::SceneController::Instance())
        scenes->LoadScene(Varno::Utilities::VString::GAME_PLAY);
    Hide();
}

}  // namespace Game::Scripts::Popup
