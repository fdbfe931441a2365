#pragma once
#include <string_view>

namespace platform {
class EngineObject;
}

namespace Varno::Utilities {

/// The framework's logging entry point. It writes nothing in this game: the lines that must be
/// seen go straight to platform::Log. Each call still makes sure GameConfig is loaded.
class VLog {
public:
    VLog() = delete;

    static void Log(std::string_view message = {}, std::string_view title = {},
                    const platform::EngineObject* obj = nullptr);
    static void LogWarning(std::string_view message = {}, std::string_view title = {},
                           const platform::EngineObject* obj = nullptr);
    static void LogError(std::string_view message = {}, std::string_view title = {},
                         const platform::EngineObject* obj = nullptr);
};

}  // namespace Varno::Utilities
