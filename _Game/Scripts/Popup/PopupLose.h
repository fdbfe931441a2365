#pragma once
#include "_Varno/BoxBase/BasePopup.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextBase.h"

namespace Game::Scripts::Popup {

/// The lose screen with its title and a replay button. It comes up invisible and is revealed, with
/// a second punch, after 1 s of game time; showing it again restarts that second.
class PopupLose : public Varno::BoxBase::BasePopup {
public:
    platform::Ref<platform::Button> btnReplay;
    platform::Ref<platform::TextBase> txtTile;
    platform::Ref<platform::CanvasGroup> canvasGroup;

    static constexpr const char* TimeUp = "Time's Up";
    static constexpr const char* TrainFull = "Train Car Full";
    static constexpr float kRevealDelay = 1.0f;

    void Start() override;
    void ShowTimeUp();
    void ShowTrainFull();
    void Show() override;
    void OnClickReplay();

private:
    void SetTitle(const char* title);
    platform::Routine Reveal();

    platform::RoutineHandle _reveal;
};

}  // namespace Game::Scripts::Popup
