#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace platform {

/// One named parameter of an analytics event: a whole number (64-bit) or a string.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, std::string> value;

    static AnalyticsParameter Int(std::string name, int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter String(std::string name, std::string value) {
        return {std::move(name), std::move(value)};
    }
    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace platform
