/*
 * All three severities behave alike: message, title and object are ignored, and a call's one
 * effect is reaching GameConfig::Instance(), whose result is dropped.
 */
#include "_Varno/Utilities/VLog.h"

#include "_Varno/DataScripts/GameConfig.h"

namespace Varno::Utilities {

void VLog::Log(std::string_view, std::string_view, const platform::EngineObject*) {
    DataScripts::GameConfig::Instance();
}

void VLog::LogWarning(std::string_view, std::string_view, const platform::EngineObject*) {
    DataScripts::GameConfig::Instance();
}

void VLog::LogError(std::string_view, std::string_view, const platform::EngineObject*) {
    DataScripts::GameConfig::Instance();
}

}  // namespace Varno::Utilities
