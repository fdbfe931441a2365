/*
 * Lets a tester jump to a level by number. Start shows or hides the panel by EnableDebug and hooks
 * up the button; a click parses the input text, stores the level in the user data and then loads
 * the game scene.
 */
#include "_Varno/DebugLevel/DebugLevel.h"

#include <charconv>
#include <string>

#include "_Varno/Controller/SceneController.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Utilities/VString.h"
#include "platform/io/Log.h"

namespace Varno::DebugLevel {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<int32_t> DebugLevel::ParseLevel(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus; a lone sign or a sign before a sign is not a number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Blank text and a lone plus are empty by now. "12a" stops before the end, and 2147483648 sets
    // ec because it does not fit 32 bits; all of these give no level.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void DebugLevel::Start() {
    if (platform::GameObject* panel = objDebug.get())
        panel->SetActive(DataScripts::GameConfig::Instance().EnableDebug);
    if (platform::Button* button = btnNextStage.get()) {
        // The listener holds a Ref and not a bare this, so a click that arrives after the
        // component is gone does nothing.
        button->onClick.AddListener([self = platform::Ref<DebugLevel>(this)] {
            if (DebugLevel* d = self.get()) d->OnClickNextStage();
        });
    }
}

void DebugLevel::OnClickNextStage() {
    const platform::InputField* input = inputLevel.get();
    const std::optional<int32_t> level = input ? ParseLevel(input->text()) : std::nullopt;
    if (!level) return;
    // Stored before the load is requested, so code that runs during the load finds the new level.
    // Without a SceneController the level stays stored and only the error is logged.
    Data::DataManager::Instance().UserData().SetCurrentLevel(*level);
    if (auto* scenes = Controller::SceneController::Instance())
        scenes->LoadScene(Utilities::VString::GAME_PLAY, [] {});
    else
        platform::Log::Error("DebugLevel: no SceneController to load \"GamePlay\" with");
}

}  // namespace Varno::DebugLevel
