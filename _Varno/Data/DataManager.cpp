/*
 * Construction reads each record from the key-value store, sets a damaged document aside and
 * writes the record back, so the store holds a readable document for all three afterwards. From
 * then on the user and settings records save themselves through OnValueChanged, while the game
 * record is written only when SaveGame is called. Each save writes the whole document.
 * ChangeUserData can hold user writes back; the other two records are not affected by it.
 */
#include "_Varno/Data/DataManager.h"

#include <algorithm>
#include <utility>

#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Utilities/VString.h"
#include "platform/services/Haptics.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"

namespace Varno::Data {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Current(); }

// An empty path marks a store without a file, so log messages name it in words instead of showing
// a blank.
std::string StoreName() {
    const std::string& path = Store().path();
    return path.empty() ? std::string("the in-memory store") : path;
}

}  // namespace

DataManager& DataManager::Instance() {
    if (!_instance) _instance.reset(new DataManager());
    return *_instance;
}

void DataManager::ResetInstance() { _instance.reset(); }

DataManager::~DataManager() = default;

// Each record is read before its save is bound, so a change raised while reading cannot write a
// half-read document. The save that follows replaces a damaged text only after Load has put its
// copy aside.
DataManager::DataManager() : game_(std::make_unique<Data::SaveGameData>()) {
    Load(user_, Utilities::VString::PLAYER_PREF_USER_DATA, "User Data: ");
    // Runs before the save is bound; the corrected language reaches the store with the
    // SaveUserData call below.
    KeepLanguageOfTheTable();
    // The save is bound first, replacing whatever the list held; later subscribers run after it.
    user_.OnValueChanged.RemoveAllListeners();
    // Capturing this is sound because user_ is a member and its listeners go away with the
    // manager.
    user_.OnValueChanged.AddListener([this] { SaveUserData(); });
    SaveUserData();

    Load(setting_, Utilities::VString::PLAYER_PREF_SETTING_DATA, "Setting Data: ");
    setting_.OnValueChanged.RemoveAllListeners();
    setting_.OnValueChanged.AddListener([this] { SaveSetting(); });
    platform::Haptics::SetEnabled(setting_.Vibration());
    SaveSetting();

    Load(*game_, Utilities::VString::PLAYER_PREF_SAVE_GAME_DATA, "Game Data: ");
    SaveGame();
}

template <class Record>
void DataManager::Load(Record& record, std::string_view key, std::string_view logPrefix) {
    // A missing key is no error: the record keeps its defaults, and the constructor's save creates
    // the key.
    if (!Store().Has(key)) return;
    const std::string text = Store().GetString(key);
    platform::Log::Info(std::string(logPrefix) + text);
    std::string problem;
    if (!record.FromJson(text, problem)) KeepDamaged(key, text, problem);
}

std::string DataManager::BackupKeyFor(std::string_view key) {
    const std::string base = std::string(key) + ".damaged";
    if (!Store().Has(base)) return base;
    // With "k.damaged" and "k.damaged.2" taken, n = 2 fails and n = 3 returns "k.damaged.3".
    for (int n = 2;; ++n) {
        std::string candidate = base + "." + std::to_string(n);
        if (!Store().Has(candidate)) return candidate;
    }
}

void DataManager::KeepDamaged(std::string_view key, const std::string& text, const std::string& problem) {
    const std::string backup = BackupKeyFor(key);
    const std::string where = "Saved data \"" + std::string(key) + "\" in " + StoreName();
    // A failed backup is logged as an error rather than a warning, since the next save of this key
    // overwrites the only copy of the text.
    if (Store().SetString(backup, text)) {
        platform::Log::Warning(where + " is damaged (" + problem + "); kept it under \"" + backup +
                               "\" and started a fresh record");
    } else {
        platform::Log::Error(where + " is damaged (" + problem + ") and could not be kept under \"" +
                             backup + "\"; started a fresh record");
    }
}

// The default value SystemLanguage{} is accepted without a lookup, as it is also what an unlisted
// language is reset to.
void DataManager::KeepLanguageOfTheTable() {
    const platform::SystemLanguage language = user_.SystemLanguage();
    const auto& table = DataScripts::GameConfig::Instance().SystemLanguages;
    // Without a table there is nothing to hold the language to.
    if (language == platform::SystemLanguage{} || table.empty() ||
        std::find(table.begin(), table.end(), language) != table.end())
        return;
    platform::Log::Warning("Saved data \"" + std::string(Utilities::VString::PLAYER_PREF_USER_DATA) + "\" in " +
                           StoreName() + ": SystemLanguage " + std::to_string(static_cast<int32_t>(language)) +
                           " is not a language of the table (GameConfig.SystemLanguages); the default texts are shown");
    user_.SetSystemLanguage(platform::SystemLanguage{});
}

void DataManager::Write(std::string_view key, const std::string& document) { Store().SetString(key, document); }

void DataManager::SaveUserData() {
    // While held, a save only leaves a note; the outermost ChangeUserData does the writing.
    if (holdUserWrites_ > 0) {
        userWriteHeld_ = true;
        return;
    }
    Write(Utilities::VString::PLAYER_PREF_USER_DATA, user_.ToJson());
}

void DataManager::ChangeUserData(const std::function<void()>& change) {
    ++holdUserWrites_;
    change();
    // The && order matters: an inner call drops the count from 2 to 1 and leaves the note
    // standing, and only the outermost, reaching 0, clears it and saves. When no save was asked
    // for, nothing is written.
    if (--holdUserWrites_ == 0 && std::exchange(userWriteHeld_, false)) SaveUserData();
}

void DataManager::SaveSetting() {
    Write(Utilities::VString::PLAYER_PREF_SETTING_DATA, setting_.ToJson());
    const bool vibration = setting_.Vibration();
    platform::Log::Info(std::string("Set vibration to ") + (vibration ? "True" : "False"));
    platform::Haptics::SetEnabled(vibration);
}

void DataManager::SaveGame(std::unique_ptr<Data::SaveGameData> replacement) {
    // The old record is destroyed here, so references taken earlier from SaveGameData() dangle
    // after a replacement.
    if (replacement) game_ = std::move(replacement);
    if (!game_) return;
    Write(Utilities::VString::PLAYER_PREF_SAVE_GAME_DATA, game_->ToJson());
}

// Settings are left out; their own listener writes them at each change.
void DataManager::SaveAllData() {
    SaveGame();
    SaveUserData();
}

}  // namespace Varno::Data
