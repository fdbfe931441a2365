#pragma once
#include <memory>
#include <string>
#include <vector>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Game/Scripts/Data/LevelFile.h"
#include "_Game/Scripts/LogEvent.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/WorldFixture.h"
#include "platform/io/KeyValueStore.h"
#include "platform/services/ServiceJournal.h"

namespace Game::testing {

/// The play scene over a level list written in the level-file format, on a fresh in-memory save.
class PlayFixture : public platform::testing::WorldFixture {
protected:
    using GamePlayController = Scripts::Controller::GamePlayController;

    void SetUp() override {
        WorldFixture::SetUp();
        platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
        Varno::Data::DataManager::ResetInstance();
        Varno::DataScripts::GameConfig::Unload();
        Scripts::LogEvent::ResetStartTime();
        Scripts::Controller::GamePlayScene::Register(world().scenes());
        journal_ = std::make_unique<platform::ServiceJournal>();
    }
    void TearDown() override {
        journal_.reset();
        WorldFixture::TearDown();
        Scripts::Data::DataLevels::Unload();
        Varno::DataScripts::GameConfig::Unload();
        Varno::Data::DataManager::ResetInstance();
        platform::KeyValueStore::SetCurrent(nullptr);
    }

    /// The level list, one level-file document per level.
    void Levels(const std::vector<std::string>& documents) {
        Scripts::Data::DataLevels list;
        for (size_t i = 0; i < documents.size(); ++i) {
            const std::string name = "levels/test-" + std::to_string(i + 1);
            auto r = Scripts::Data::LevelFile::Parse(nlohmann::json::parse(documents[i]), name, name);
            ASSERT_TRUE(r.def) << (r.errors.empty() ? "" : r.errors[0]);
            list.levels.emplace_back(*r.def);
        }
        Scripts::Data::DataLevels::Use(std::move(list));
    }
    /// A one-train level of the given play time (minutes) and body-car limit.
    static std::string Level(float minutes, float bodyLimit = 48) {
        return R"({ "ConfigTime": )" + std::to_string(minutes) + R"(, "ConfigBody": )" +
               std::to_string(bodyLimit) + R"(,
                   "map": [ ". . . . .", "= = A = =", ". . . . ." ],
                   "trains": [ { "id": "A", "color": "Blue", "facing": "Right", "configCountBody": 3 } ] })";
    }
    /// Loads the play scene for the saved level; its objects are awake, its first frame not run.
    GamePlayController& Load(int level) {
        Varno::Data::DataManager::Instance().UserData().SetCurrentLevel(level);
        world().scenes().LoadScene(Scripts::Controller::GamePlayScene::kName);
        return *GamePlayController::Instance();
    }
    std::vector<std::string> Events() const { return journal_->Names(); }

    std::unique_ptr<platform::ServiceJournal> journal_;
};

}  // namespace Game::testing
