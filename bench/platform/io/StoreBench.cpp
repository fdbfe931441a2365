#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/io/KeyValueStore.h"

namespace {

// About the size of the player's UserData document.
const std::string kDocument =
    R"({"CurrentLoop":0,"CurrentLevelMax":12,"TimeFreeTicket":0.0,"SystemLanguage":10,"CurrentLevel":12,)"
    R"("UnlockedLevel":12,"Coin":1250,"CoinFake":1250,"Gold":40,"GoldFake":40,"Ticket":3,"TicketFake":3,)"
    R"("IsFirstTimePlaying":false,"AlreadyRate":false,"Sound":true,"Music":true,"SoundVolume":1.0,)"
    R"("MusicVolume":0.0,"Notification":true,"Vibration":true,"CountBlock":true})";

struct TempStore {
    TempStore() {
        char pattern[] = "/tmp/storebench-XXXXXX";
        dir = mkdtemp(pattern);
        store = platform::KeyValueStore::Open(dir);
    }
    ~TempStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<platform::KeyValueStore> store;
};

/// One durable save of a whole document, commit included.
void BM_SetStringFileStore(benchmark::State& state) {
    TempStore t;
    if (!t.store->IsPersistent()) state.SkipWithError("no file store");
    std::string doc = kDocument;
    int n = 0;
    for (auto _ : state) {
        doc[12] = static_cast<char>('0' + (n++ % 10));
        benchmark::DoNotOptimize(t.store->SetString("UserData", doc));
    }
    state.SetLabel(std::to_string(doc.size()) + " bytes");
}
BENCHMARK(BM_SetStringFileStore)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_GetStringFileStore(benchmark::State& state) {
    TempStore t;
    t.store->SetString("UserData", kDocument);
    for (auto _ : state) benchmark::DoNotOptimize(t.store->GetString("UserData"));
}
BENCHMARK(BM_GetStringFileStore)->Unit(benchmark::kMicrosecond);

/// Opening the store as a start does: the full integrity check, the layout check, the statements.
/// Arg 0: the three documents of a real install; larger args add that many more 1 KB rows.
void BM_OpenStore(benchmark::State& state) {
    TempStore t;
    for (const char* key : {"UserData", "SettingData", "SaveGameData"}) t.store->SetString(key, kDocument);
    for (int i = 0; i < state.range(0); ++i) t.store->SetString("extra" + std::to_string(i), std::string(1024, 'x'));
    t.store.reset();  // closed, as between two runs of the game
    for (auto _ : state) benchmark::DoNotOptimize(platform::KeyValueStore::Open(t.dir));
    state.SetLabel(std::to_string(std::filesystem::file_size(std::filesystem::path(t.dir) / "prefs.sqlite") / 1024) +
                   " KiB file");
}
BENCHMARK(BM_OpenStore)->Arg(0)->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// The check alone, full against quick, on an open store of the given rows.
void BM_IntegrityCheck(benchmark::State& state) {
    TempStore t;
    for (const char* key : {"UserData", "SettingData", "SaveGameData"}) t.store->SetString(key, kDocument);
    for (int i = 0; i < state.range(1); ++i) t.store->SetString("extra" + std::to_string(i), std::string(1024, 'x'));
    const char* sql = state.range(0) ? "PRAGMA integrity_check" : "PRAGMA quick_check";
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(t.store->database(), sql, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
    }
    state.SetLabel(sql);
}
BENCHMARK(BM_IntegrityCheck)->ArgsProduct({{0, 1}, {0, 2000}})->Unit(benchmark::kMicrosecond);

}  // namespace
