#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

namespace Game::Scripts::Component {

/// Lays its rectangle out again at the end of the frame in which a child changed (scene events
/// call it; nothing in code does).
class UILayoutRefresher : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rectTransform;

    void Awake() override;
    /// When active: at the end of this frame, if still active, every canvas is updated and the
    /// rectangle's layout rebuilt at once.
    void NotifyChildChanged();

private:
    platform::Routine RefreshAtEndOfFrame();
};

}  // namespace Game::Scripts::Component
