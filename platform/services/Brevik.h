#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/BrevikCall.h"

namespace platform {

/// The publisher SDK. On a desktop there is no publisher behind it: initialisation finishes
/// kInitDelaySeconds of real time after Initialize, at the start of a frame, and the game calls
/// are recorded (and logged) instead of sent.
///
/// Everything runs on the main thread. The SDK's state belongs to the current world (one run of
/// the game), so every world starts with an SDK that has not been initialised.
class Brevik {
public:
    static constexpr float kInitDelaySeconds = 0.5f;
    /// Ad consent and tracking consent; a desktop asks for neither, so both are false.
    using InitFinishedHandler = std::function<void(bool adConsent, bool trackingConsent)>;
    using SubscriptionId = uint64_t;

    /// Starts the initialisation (the SDK's first scene does this); later calls change nothing.
    static void Initialize();
    static bool IsInitializing();
    static bool IsInitialized();

    /// The handler runs once, when initialisation finishes, or at once when it already has.
    /// Returns an id for Unsubscribe (0 for an empty handler or one that already ran).
    static SubscriptionId SubscribeOnInitFinishedEvent(InitFinishedHandler handler);
    /// A handler whose owner goes away before the SDK finishes takes itself off here.
    static bool UnsubscribeOnInitFinishedEvent(SubscriptionId id);

    static void OnGameStarted(int levelNumber, const BrevikProperties* eventProperties = nullptr);
    static void OnGameFinished(bool levelComplete, float score, int levelNumber,
                               const BrevikProperties* eventProperties = nullptr);

    /// This run's game calls, oldest first. Keeps the latest few thousand only.
    static const std::vector<BrevikCall>& Calls();
    static void ClearRecord();
    /// Raised after each game call is recorded.
    static Signal<const BrevikCall&>& OnCall();
};

}  // namespace platform
