/*
 * Merges two signals into one list, which keeps analytics events and SDK calls in the order they
 * were made. The constructor subscribes in the current world, and the destructor unsubscribes only
 * while that same world is current.
 */
#include "platform/services/ServiceJournal.h"

#include "platform/core/World.h"
#include "platform/services/Analytics.h"

namespace platform {

ServiceJournal::ServiceJournal() : world_(&World::Get()) {
    // The listeners share the list, so they stay harmless if the journal goes first.
    analyticsListener_ = Analytics::OnLogged().AddListener([entries = entries_](const AnalyticsEvent& e) {
        // Starting from an object makes an event without parameters {} rather than null, and the
        // ordered type keeps keys as inserted.
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto& p : e.parameters) {
            if (const auto* i = std::get_if<int64_t>(&p.value)) params[p.name] = *i;
            else params[p.name] = std::get<std::string>(p.value);
        }
        entries->push_back({e.name, std::move(params)});
    });
    brevikListener_ = Brevik::OnCall().AddListener(
        [entries = entries_](const BrevikCall& c) { entries->push_back({c.name(), ParamsOf(c)}); });
}

ServiceJournal::~ServiceJournal() {
    // A world that is gone took its services' listeners with it.
    if (!World::HasCurrent() || &World::Get() != world_) return;
    // Safe to reach only past the check above, since OnCall looks its signal up in the current
    // world.
    Analytics::OnLogged().RemoveListener(analyticsListener_);
    Brevik::OnCall().RemoveListener(brevikListener_);
}

std::vector<std::string> ServiceJournal::Names() const {
    std::vector<std::string> names;
    for (const auto& e : *entries_) names.push_back(e.name);
    return names;
}

nlohmann::ordered_json ServiceJournal::ParamsOf(const BrevikCall& call) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    if (call.kind == BrevikCall::Kind::GameFinished) {
        params["levelComplete"] = call.levelComplete;
        params["score"] = call.score;
    }
    params["levelNumber"] = call.levelNumber;
    // The key is left out when the caller passed no map, while an empty map is written as {}.
    if (call.eventProperties) params["eventProperties"] = *call.eventProperties;
    return params;
}

}  // namespace platform
