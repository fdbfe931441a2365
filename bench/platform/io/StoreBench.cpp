#include <benchmark/benchmark.h>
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

}  // namespace
