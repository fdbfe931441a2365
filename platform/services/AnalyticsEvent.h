#pragma once
#include <string>
#include <vector>

#include "platform/services/AnalyticsParameter.h"

namespace platform {

/// A logged analytics event: its name and its parameters in the order they were given.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    /// The real clock of the run when it was logged.
    double realTime = 0;

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace platform
