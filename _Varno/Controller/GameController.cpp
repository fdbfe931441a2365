/*
 * Applies frame, screen and touch settings on creation; Start then begins the music, shows or
 * hides the debug console and prepares the user record before saving. Pause and quit share the
 * same Save.
 */
#include "_Varno/Controller/GameController.h"

#include "_Varno/Controller/MusicController.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Varno::Controller {

void GameController::OnAwake() {
    platform::World& world = platform::World::Get();
    world.targetFrameRate = 60;
    world.vSyncCount = 0;
    world.screenNeverSleeps = true;
    world.multiTouchEnabled = false;
    // The argument includes inactive children; the console's panel is created inactive and would
    // otherwise be missed.
    _debugLog = gameObject().GetComponentInChildren<platform::DebugConsole>(true);
}

void GameController::Start() {
    if (auto* music = MusicController::Instance()) music->PlayMusic(DataScripts::SoundName::BackGround, -1);
    if (platform::DebugConsole* console = _debugLog.get())
        console->gameObject().SetActive(DataScripts::GameConfig::Instance().EnableDebug);

    Data::DataManager& data = Data::DataManager::Instance();
    // One write: a stop after the flag alone would skip the set-up for good, the level count unsaved.
    data.ChangeUserData([&user = data.UserData()] {
        if (!user.IsFirstTimePlaying()) {
            // The flag reads opposite to its name: true means the set-up has been done, so it runs
            // only while the flag is false.
            user.SetIsFirstTimePlaying(true);
            // Calling an empty std::function would throw, so an unset provider is tested for and
            // gives 0.
            user.CurrentLevelMax = levelTotal_ ? levelTotal_() : 0;
        }
        // The shown balance starts equal to the real one.
        user.SetCoinFake(user.Coin());
    });
    Save();
}

void GameController::Save() {
    Data::DataManager& data = Data::DataManager::Instance();
    data.SaveGame();
    data.SaveUserData();
}

void GameController::OnApplicationPause(bool paused) {
    // A mobile system can end a paused app without a quit call, so this may be the last chance to
    // write.
    if (paused) Save();
}

void GameController::OnApplicationQuit() { Save(); }

}  // namespace Varno::Controller
