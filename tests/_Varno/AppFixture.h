#pragma once
#include <string>

#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/DataScripts/GameData.h"
#include "_Varno/VarnoFixture.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"
#include "platform/services/Haptics.h"

namespace Varno::testing {

/// A world, a fresh in-memory store with a data manager on it, the shipped configuration and a
/// seeded generator: what the app's controllers and widgets need.
class AppFixture : public VarnoFixture {
protected:
    void SetUp() override {
        platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
        Data::DataManager::ResetInstance();
        platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
        DataScripts::GameConfig::Unload();
        DataScripts::GameData::Unload();
        platform::Haptics::SetEnabled(true);
        platform::Haptics::ClearRecord();
        platform::Random::InitState(1234);
        VarnoFixture::SetUp();
    }
    void TearDown() override {
        // The world first: its components still unsubscribe from the records as they go.
        VarnoFixture::TearDown();
        Data::DataManager::ResetInstance();
        DataScripts::GameConfig::Unload();
        DataScripts::GameData::Unload();
        platform::Resources::SetRoot("");
        platform::KeyValueStore::SetCurrent(nullptr);
        platform::Haptics::SetEnabled(true);
    }

    Data::UserData& User() { return Data::DataManager::Instance().UserData(); }
    Data::SettingData& Settings() { return Data::DataManager::Instance().SettingData(); }
    std::string Stored(const std::string& key) {
        return platform::KeyValueStore::Current().GetString(key, "<absent>");
    }
};

}  // namespace Varno::testing
