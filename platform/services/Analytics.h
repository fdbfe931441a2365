#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/AnalyticsEvent.h"

namespace platform {

/// The analytics service. On a desktop nothing is sent anywhere: each event is kept, in order,
/// in the table `analytics_events` of the save store's database (readable with sqlite3), written
/// to the log as one line, and remembered for this run (tests, the scripted-play dump).
///
/// The run's record belongs to the current world, so every world starts with an empty one.
class Analytics {
public:
    static constexpr const char* kTable = "analytics_events";

    /// An event by name alone.
    static void LogEvent(std::string_view name);
    /// An event with parameters, kept in the order given.
    static void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters);

    /// This run's events, oldest first. Keeps the latest few thousand only.
    static const std::vector<AnalyticsEvent>& Logged();
    static void ClearRecord();
    /// Raised after each event is recorded.
    static Signal<const AnalyticsEvent&>& OnLogged();

    /// The parameters as one compact JSON object, keys in order: {"time_s":84,"result":"win"}.
    static std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters);
};

}  // namespace platform
