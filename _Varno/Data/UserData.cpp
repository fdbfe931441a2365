/*
 * Keeps the player's level progress and balances, and converts them to and from a JSON document.
 * The setters for the current level and the balances raise low values to a minimum before storing,
 * then raise OnValueChanged; the language has a signal of its own. FromJson passes stored values
 * through these same setters, so a loaded document obeys the same limits. PrepareNextLevel changes
 * currentLevel_, CurrentLevelMax and CurrentLoop together and notifies once they agree.
 */
#include "_Varno/Data/UserData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "_Varno/Data/DocumentReader.h"
#include "platform/io/JsonWriter.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"

namespace Varno::Data {
namespace {

// Every balance setter goes through here, so -5 is stored as 0, without the warning that
// SetCurrentLevel gives.
int64_t NotNegative(int64_t v) { return v < 0 ? 0 : v; }

/// Our own documents must read back: a float that JSON cannot carry is saved as 0.
float Savable(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

void UserData::SetCurrentLevel(int32_t value) {
    if (value < 1)
        platform::Log::Warning("UserData: CurrentLevel " + std::to_string(value) + " is below 1; level 1 is played");
    currentLevel_ = std::max(value, 1);
    OnValueChanged.Invoke();
}

void UserData::SetUnlockedLevel(int32_t value) {
    unlockedLevel_ = value;
    OnValueChanged.Invoke();
}

void UserData::SetGold(int64_t value) {
    gold_ = NotNegative(value);
    OnValueChanged.Invoke();
}

void UserData::SetGoldFake(int64_t value) {
    goldFake_ = NotNegative(value);
    OnValueChanged.Invoke();
}

void UserData::SetCoin(int64_t value) {
    coin_ = NotNegative(value);
    OnValueChanged.Invoke();
}

void UserData::SetCoinFake(int64_t value) {
    coinFake_ = NotNegative(value);
    OnValueChanged.Invoke();
}

void UserData::SetTicket(int64_t value) {
    ticket_ = NotNegative(value);
    OnValueChanged.Invoke();
}

void UserData::SetTicketFake(int64_t value) {
    ticketFake_ = NotNegative(value);
    OnValueChanged.Invoke();
}

void UserData::SetIsFirstTimePlaying(bool value) {
    isFirstTimePlaying_ = value;
    OnValueChanged.Invoke();
}

void UserData::SetSystemLanguage(platform::SystemLanguage value) {
    systemLanguage_ = value;
    OnChangeLanguage.Invoke();
}

// With 10 levels offered and 12 authored, CurrentLevelMax becomes 11 and CurrentLoop 10, the
// zero-based index of the eleventh level. With 12 offered out of 12, level 5 leaves CurrentLoop at
// 0 and moves on to 6, while level 12 draws a random index. The test uses the level just left,
// before it is incremented.
void UserData::PrepareNextLevel(int32_t totalLevels) {
    const int32_t level = currentLevel_;
    const int32_t offered = CurrentLevelMax;
    // An index left by an earlier call must not survive, since a value above 0 overrides the
    // current level.
    CurrentLoop = 0;
    if (offered < totalLevels) {
        // The authored list has grown since the first start: offer the first level not yet played.
        CurrentLevelMax = offered + 1;
        CurrentLoop = offered;
    } else if (level < 0 || level >= totalLevels) {
        // Past the end: replay a random level, never the first two. With two or fewer levels
        // there is nothing to draw from, and index 2 would not exist.
        if (totalLevels > 2) CurrentLoop = platform::Random::Range(2, totalLevels);
    }
    // Stops at the largest int32_t, as adding 1 there would be undefined signed overflow. The
    // field is written directly because SetCurrentLevel would raise OnValueChanged a second time.
    currentLevel_ = level == std::numeric_limits<int32_t>::max() ? level : level + 1;
    OnValueChanged.Invoke();
}

std::string UserData::ToJson() const {
    platform::JsonWriter w;
    w.BeginObject()
        .Key("CurrentLoop").Int(CurrentLoop)
        .Key("CurrentLevelMax").Int(CurrentLevelMax)
        .Key("TimeFreeTicket").Float(Savable(timeFreeTicket_))
        .Key("SystemLanguage").Int(static_cast<int32_t>(systemLanguage_))
        .Key("CurrentLevel").Int(currentLevel_)
        .Key("UnlockedLevel").Int(unlockedLevel_)
        .Key("Coin").Int(coin_)
        .Key("CoinFake").Int(coinFake_)
        .Key("Gold").Int(gold_)
        .Key("GoldFake").Int(goldFake_)
        .Key("Ticket").Int(ticket_)
        .Key("TicketFake").Int(ticketFake_)
        .Key("IsFirstTimePlaying").Bool(isFirstTimePlaying_)
        .EndObject();
    return w.str();
}

bool UserData::FromJson(std::string_view text, std::string& error) {
    DocumentReader r;
    r.Parse(text);
    // Read every field before applying any, so a bad field leaves the record as it was.
    const auto currentLoop = r.Int32("CurrentLoop");
    const auto currentLevelMax = r.Int32("CurrentLevelMax");
    const auto timeFreeTicket = r.Float("TimeFreeTicket");
    const auto systemLanguage = r.Int32("SystemLanguage");
    const auto currentLevel = r.Int32("CurrentLevel");
    const auto unlockedLevel = r.Int32("UnlockedLevel");
    const auto coin = r.Int64("Coin");
    const auto coinFake = r.Int64("CoinFake");
    const auto gold = r.Int64("Gold");
    const auto goldFake = r.Int64("GoldFake");
    const auto ticket = r.Int64("Ticket");
    const auto ticketFake = r.Int64("TicketFake");
    const auto isFirstTimePlaying = r.Bool("IsFirstTimePlaying");
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    // These two fields have no setter and raise nothing; set first, they are already in place when
    // the setters below raise OnValueChanged.
    if (currentLoop) CurrentLoop = *currentLoop;
    if (currentLevelMax) CurrentLevelMax = *currentLevelMax;
    if (timeFreeTicket) SetTimeFreeTicket(*timeFreeTicket);
    if (systemLanguage) SetSystemLanguage(static_cast<platform::SystemLanguage>(*systemLanguage));
    // Corrections apply to loaded values too: a stored level of 0 becomes 1 and a negative balance
    // 0.
    if (currentLevel) SetCurrentLevel(*currentLevel);
    if (unlockedLevel) SetUnlockedLevel(*unlockedLevel);
    if (coin) SetCoin(*coin);
    if (coinFake) SetCoinFake(*coinFake);
    if (gold) SetGold(*gold);
    if (goldFake) SetGoldFake(*goldFake);
    if (ticket) SetTicket(*ticket);
    if (ticketFake) SetTicketFake(*ticketFake);
    if (isFirstTimePlaying) SetIsFirstTimePlaying(*isFirstTimePlaying);
    return true;
}

}  // namespace Varno::Data
