#pragma once
#include <cstdint>
#include <functional>

#include "_Varno/Utilities/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/services/DebugConsole.h"

namespace Varno::Controller {

/// The app's screen and frame settings, the first-start set-up and the save points: before the
/// first frame (after evening the shown coins), on pause and on quit it writes the game document,
/// then the user document.
class GameController : public Utilities::Singleton<GameController> {
public:
    /// How many levels the game plays (the game's level list tells it); none set: no levels. Asked
    /// once, at the first start, for the saved count of levels offered.
    static void SetLevelTotal(std::function<int32_t()> total) { levelTotal_ = std::move(total); }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void OnAwake() override;

private:
    /// The game document, then the user document.
    static void Save();

    /// Found among the children at creation (inactive ones too); may be absent.
    platform::Ref<platform::DebugConsole> _debugLog;
    inline static std::function<int32_t()> levelTotal_;
};

}  // namespace Varno::Controller
