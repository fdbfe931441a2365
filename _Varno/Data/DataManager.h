#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "_Varno/Data/SaveGameData.h"
#include "_Varno/Data/SettingData.h"
#include "_Varno/Data/UserData.h"

namespace Varno::Data {

/// Owns the three saved records for the whole run and writes them to the key-value store
/// (platform::KeyValueStore::Current()). Created, and so loaded, on the first call to Instance().
///
/// A stored document that cannot be read (damaged text, "null", an array, a field of the wrong
/// type) is copied to "<key>.damaged" (or "<key>.damaged.2", ... when that is taken) before its
/// record starts fresh, and a warning names the store, the key and the problem. A stored language
/// that is not one of GameConfig.SystemLanguages becomes the fresh record's (which shows each
/// text's default), with a warning naming it.
class DataManager {
public:
    /// The one data manager; the first call loads all three records and writes them back.
    static DataManager& Instance();
    /// Drops the data manager so the next Instance() loads again from the current store
    /// (a new store in tests). References to the old records dangle afterwards.
    static void ResetInstance();

    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    Data::UserData& UserData() { return user_; }
    Data::SettingData& SettingData() { return setting_; }
    Data::SaveGameData& SaveGameData() { return *game_; }

    /// Writes the user document.
    void SaveUserData();
    /// Writes the settings document, logs "Set vibration to True/False" and sets the haptics switch.
    void SaveSetting();
    /// Replaces the game record first when one is given, then writes the game document.
    void SaveGame(std::unique_ptr<Data::SaveGameData> replacement = nullptr);
    /// The game document, then the user document.
    void SaveAllData();
    /// Runs `change` with the user document's writes held back, then writes it once if any was
    /// asked for: what one event changes (a win: the next level and its reward) reaches the store
    /// in one write, so no stop in between can keep half of it. Nested, the outermost writes.
    void ChangeUserData(const std::function<void()>& change);
    /// Nothing to import on this platform.
    void ImportData() {}

    /// The key under which a damaged document is kept: "<key>.damaged", or the first free
    /// "<key>.damaged.N" (N from 2) so an earlier backup is never overwritten.
    static std::string BackupKeyFor(std::string_view key);

private:
    DataManager();
    /// Reads one stored document into its fresh record; a damaged one is kept aside and the record stays fresh.
    template <class Record>
    void Load(Record& record, std::string_view key, std::string_view logPrefix);
    void KeepDamaged(std::string_view key, const std::string& text, const std::string& problem);
    void KeepLanguageOfTheTable();
    void Write(std::string_view key, const std::string& document);

    Data::UserData user_;
    Data::SettingData setting_;
    std::unique_ptr<Data::SaveGameData> game_;
    int holdUserWrites_ = 0;
    bool userWriteHeld_ = false;

    inline static std::unique_ptr<DataManager> _instance;
};

}  // namespace Varno::Data
