#include "LevelRun.h"

#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Varno/Data/DataManager.h"
#include "platform/io/KeyValueStore.h"
#include "platform/math/Random.h"

std::unique_ptr<LevelRun> LevelRun::Start(int level, uint64_t seed, int maxFrames, std::string& error) {
    // The seed makes it the same run every time.
    platform::Random::InitState(seed);
    platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
    Varno::Data::DataManager::ResetInstance();
    // `level` is the level-th entry of the list as written; the game, which skips the entries left
    // out, numbers it by its place among those that loaded.
    const int place = Game::Scripts::Data::DataLevels::Instance().PlaceOfEntry(level, error);
    if (place < 0) return nullptr;
    std::unique_ptr<LevelRun> run(new LevelRun(level, maxFrames));
    auto& user = Varno::Data::DataManager::Instance().UserData();
    user.CurrentLoop = 0;
    user.SetCurrentLevel(place + 1);
    Game::Scripts::Controller::GamePlayScene::Register(run->world_.scenes());
    run->world_.scenes().LoadScene(Game::Scripts::Controller::GamePlayScene::kName);
    run->player_.Step();  // the level starts
    return run;
}
