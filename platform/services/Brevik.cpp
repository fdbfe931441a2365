/*
 * Stands in for the publisher SDK with state held in a per-world system. Initialize sets a
 * real-time deadline, BeginFrame notices when it has passed and answers the waiting handlers, and
 * each game call goes to the log, a bounded list and a signal. Initialisation runs one way, from
 * idle to initializing to initialized, and nothing here leads back.
 */
#include "platform/services/Brevik.h"

#include <map>
#include <string>

#include "platform/core/World.h"
#include "platform/core/WorldSystem.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

constexpr size_t kRecordLimit = 4096;

struct BrevikState : WorldSystem {
    bool initializing = false;
    bool initialized = false;
    double finishAt = 0;  // real clock
    Brevik::SubscriptionId lastId = 0;
    std::map<Brevik::SubscriptionId, Brevik::InitFinishedHandler> pending;
    std::vector<BrevikCall> calls;
    Signal<const BrevikCall&> onCall;

    void BeginFrame() override {
        if (!initializing || World::Get().realTime() + World::kClockSlack < finishAt) return;
        // Both flags change before any handler runs, so a handler that asks IsInitialized gets
        // true, and one that subscribes is answered directly instead of joining the map being
        // drained.
        initializing = false;
        initialized = true;
        Log::Info("Brevik: initialisation finished");
        // In subscription order; a handler may unsubscribe a later one, and one that subscribes
        // now is answered at once.
        while (!pending.empty()) {
            // Moved out and erased before the call, so the handler is free to change the map.
            // Unsubscribing its own id from inside returns false.
            auto handler = std::move(pending.begin()->second);
            pending.erase(pending.begin());
            handler(false, false);
        }
    }
};

BrevikState& State() { return World::Get().system<BrevikState>(); }

void Record(BrevikCall call) {
    auto& s = State();
    std::string line = std::string("Brevik: ") + call.name() + " level " + std::to_string(call.levelNumber);
    if (call.kind == BrevikCall::Kind::GameFinished)
        line += call.levelComplete ? " complete" : " not complete";
    Log::Info(line);
    // At 4096 calls the oldest 2048 go in one step and the push below makes 2049, so the cost of
    // shifting the vector is paid once per 2048 calls.
    if (s.calls.size() >= kRecordLimit) s.calls.erase(s.calls.begin(), s.calls.begin() + kRecordLimit / 2);
    s.calls.push_back(std::move(call));
    // Listeners get a copy: one that clears the record or makes another game call would invalidate
    // a reference into the vector.
    const BrevikCall copy = s.calls.back();
    s.onCall.Invoke(copy);
}

std::optional<BrevikProperties> CopyOf(const BrevikProperties* properties) {
    if (!properties) return std::nullopt;
    return *properties;
}

}  // namespace

void Brevik::Initialize() {
    auto& s = State();
    if (s.initializing || s.initialized) return;
    s.initializing = true;
    s.finishAt = World::Get().realTime() + kInitDelaySeconds;
}

bool Brevik::IsInitializing() { return State().initializing; }

bool Brevik::IsInitialized() { return State().initialized; }

Brevik::SubscriptionId Brevik::SubscribeOnInitFinishedEvent(InitFinishedHandler handler) {
    if (!handler) return 0;
    auto& s = State();
    if (s.initialized) {
        handler(false, false);
        return 0;
    }
    // The first id is 1, which leaves 0 to mean that nothing is pending. Ids only rise, so the
    // map's key order is the subscription order.
    const SubscriptionId id = ++s.lastId;
    s.pending.emplace(id, std::move(handler));
    return id;
}

bool Brevik::UnsubscribeOnInitFinishedEvent(SubscriptionId id) { return State().pending.erase(id) > 0; }

void Brevik::OnGameStarted(int levelNumber, const BrevikProperties* eventProperties) {
    Record(BrevikCall{BrevikCall::Kind::GameStarted, levelNumber, false, 0.0f, CopyOf(eventProperties)});
}

void Brevik::OnGameFinished(bool levelComplete, float score, int levelNumber,
                            const BrevikProperties* eventProperties) {
    Record(BrevikCall{BrevikCall::Kind::GameFinished, levelNumber, levelComplete, score, CopyOf(eventProperties)});
}

const std::vector<BrevikCall>& Brevik::Calls() { return State().calls; }

void Brevik::ClearRecord() { State().calls.clear(); }

Signal<const BrevikCall&>& Brevik::OnCall() { return State().onCall; }

}  // namespace platform
