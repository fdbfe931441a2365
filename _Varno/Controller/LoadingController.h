#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/services/Brevik.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextBase.h"

namespace platform {
class AsyncOperation;
}

namespace Varno::Controller {

/// The loading screen: loads "GamePlay" behind a progress bar, a percent label and a ".Loading"
/// label, and lets it appear only once the publisher SDK has finished starting (no time limit).
class LoadingController : public platform::Component {
public:
    /// Its fill (0 to 1) is the shown progress.
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::TextBase> txtLoading;
    platform::Ref<platform::TextBase> txtPercent;

    static constexpr const char* TextLoading = "Loading";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The SDK's initialisation-finished handler: only sets the flag.
    void BrevixInitDone(bool adConsent, bool trackingConsent);
    bool isBrevixDone() const { return _isBrevixDone; }

    /// The bar's fill × 100 as a whole number (halves to even) and "%"; skipped without a label.
    void RefreshPercent();

private:
    platform::Routine SingleFlow();
    platform::Routine AdditiveFlow();
    platform::Routine AnimateLabel();
    /// Stops the bar's tween and tweens its fill to `to` over `duration`, linear, with the percent.
    void TweenFill(float to, float duration);
    void SetFill(float fill);
    float Fill() const;

    platform::WaitForSecondsRealtime _waitForSeconds{0.5f};
    bool _isBrevixDone = false;
    platform::TweenHandle _fillTween;
    platform::Brevik::SubscriptionId _subscription = 0;
};

}  // namespace Varno::Controller
