/*
 * Isolates each save-data test by giving it an empty in-memory store and resetting the DataManager
 * singleton, haptics and the seeded random generator. Tests change data through the manager and
 * then read the raw stored text to see what was saved.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "_Varno/Data/DataManager.h"
#include "platform/services/Haptics.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"

namespace Varno::testing {

/// A fresh in-memory store for every test, and a data manager that loads from it on first use.
class SaveDataFixture : public ::testing::Test {
protected:
    // The tests compare this with the stored text character for character, so field order and
    // number format count too.
    static constexpr const char* kFreshUser =
        R"({"CurrentLoop":0,"CurrentLevelMax":0,"TimeFreeTicket":0.0,"SystemLanguage":0,"CurrentLevel":1,)"
        R"("UnlockedLevel":0,"Coin":0,"CoinFake":0,"Gold":0,"GoldFake":0,"Ticket":0,"TicketFake":0,)"
        R"("IsFirstTimePlaying":false})";
    static constexpr const char* kFreshSetting =
        R"({"AlreadyRate":false,"Sound":true,"Music":true,"SoundVolume":1.0,"MusicVolume":0.0,)"
        R"("Notification":true,"Vibration":true,"CountBlock":true})";

    void SetUp() override {
        platform::KeyValueStore::SetCurrent(platform::KeyValueStore::OpenInMemory());
        // Reset after the store is swapped, so the next instance is created with the new store in
        // place.
        Data::DataManager::ResetInstance();
        platform::Haptics::SetEnabled(true);
        platform::Random::InitState(1234);
    }
    void TearDown() override {
        Data::DataManager::ResetInstance();
        platform::KeyValueStore::SetCurrent(nullptr);
        platform::Haptics::SetEnabled(true);
    }

    platform::KeyValueStore& store() { return platform::KeyValueStore::Current(); }
    // The marker tells a missing key from an empty text.
    std::string Stored(const std::string& key) { return store().GetString(key, "<absent>"); }
    Data::DataManager& Manager() { return Data::DataManager::Instance(); }

    platform::LogCapture log_;
};

}  // namespace Varno::testing
