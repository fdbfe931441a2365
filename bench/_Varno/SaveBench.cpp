#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "_Varno/Data/DataManager.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"

namespace {

/// A data manager on a real store file in a temporary folder, removed afterwards.
class FileStore {
public:
    FileStore() {
        char pattern[] = "/tmp/varno-savebench-XXXXXX";
        dir_ = mkdtemp(pattern) ? pattern : "";
        platform::Log::SetQuiet(true);
        platform::KeyValueStore::SetCurrent(platform::KeyValueStore::Open(dir_));
        Varno::Data::DataManager::ResetInstance();
    }
    ~FileStore() {
        Varno::Data::DataManager::ResetInstance();
        platform::KeyValueStore::SetCurrent(nullptr);
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return !dir_.empty() && platform::KeyValueStore::Current().IsPersistent(); }

private:
    std::string dir_;
};

/// One write of a changed user document, SQLite commit included. The document must differ each
/// time: SQLite skips the disk entirely when a row is rewritten with the same bytes.
void BM_SaveUserDataToFile(benchmark::State& state) {
    FileStore store;
    if (!store.ok()) {
        state.SkipWithError("no file store");
        return;
    }
    auto& dm = Varno::Data::DataManager::Instance();
    dm.UserData().SetCoin(123456);
    float ticket = 0;
    for (auto _ : state) {
        dm.UserData().SetTimeFreeTicket(ticket += 1.0f);  // raises nothing: only the save writes
        dm.SaveUserData();
    }
}
BENCHMARK(BM_SaveUserDataToFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The same document again: what a save costs when nothing changed.
void BM_SaveUnchangedUserDataToFile(benchmark::State& state) {
    FileStore store;
    if (!store.ok()) {
        state.SkipWithError("no file store");
        return;
    }
    auto& dm = Varno::Data::DataManager::Instance();
    for (auto _ : state) dm.SaveUserData();
}
BENCHMARK(BM_SaveUnchangedUserDataToFile)->Unit(benchmark::kMicrosecond);

/// A balance change as the currency controller makes it: setter, notification, write.
void BM_SetCoinSavesToFile(benchmark::State& state) {
    FileStore store;
    if (!store.ok()) {
        state.SkipWithError("no file store");
        return;
    }
    auto& user = Varno::Data::DataManager::Instance().UserData();
    int64_t coin = 0;
    for (auto _ : state) user.SetCoin(++coin);
}
BENCHMARK(BM_SetCoinSavesToFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Building the document alone, to tell text cost from storage cost.
void BM_UserDataToJson(benchmark::State& state) {
    Varno::Data::UserData user;
    user.SetCoin(987654321);
    for (auto _ : state) benchmark::DoNotOptimize(user.ToJson());
}
BENCHMARK(BM_UserDataToJson);

}  // namespace
