#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/io/SystemLanguage.h"

namespace Varno::Data {

/// The player's progress and balances, saved as the "UserData" document.
/// Every notifying setter raises OnValueChanged after storing, also when the value is unchanged.
class UserData {
public:
    /// Raised after each notifying setter; the data manager's save is bound first.
    platform::Signal<> OnValueChanged;
    /// Raised when SystemLanguage is set (no save follows by itself).
    platform::Signal<> OnChangeLanguage;

    /// When above 0: the index into the authored level list of the level to play instead.
    int32_t CurrentLoop = 0;
    /// How many authored levels the player has been offered.
    int32_t CurrentLevelMax = 0;

    int32_t CurrentLevel() const { return currentLevel_; }
    /// A level below 1 (a damaged save, a typo in the debug panel) is stored as 1, with a warning.
    void SetCurrentLevel(int32_t value);
    int32_t UnlockedLevel() const { return unlockedLevel_; }
    void SetUnlockedLevel(int32_t value);

    // Balances: a negative value is stored as 0.
    int64_t Gold() const { return gold_; }
    void SetGold(int64_t value);
    int64_t GoldFake() const { return goldFake_; }
    void SetGoldFake(int64_t value);
    int64_t Coin() const { return coin_; }
    void SetCoin(int64_t value);
    int64_t CoinFake() const { return coinFake_; }
    void SetCoinFake(int64_t value);
    int64_t Ticket() const { return ticket_; }
    void SetTicket(int64_t value);
    int64_t TicketFake() const { return ticketFake_; }
    void SetTicketFake(int64_t value);

    /// True once the first-start set-up has been done.
    bool IsFirstTimePlaying() const { return isFirstTimePlaying_; }
    void SetIsFirstTimePlaying(bool value);

    platform::SystemLanguage SystemLanguage() const { return systemLanguage_; }
    /// Raises OnChangeLanguage, not OnValueChanged.
    void SetSystemLanguage(platform::SystemLanguage value);

    float TimeFreeTicket() const { return timeFreeTicket_; }
    /// Raises nothing.
    void SetTimeFreeTicket(float value) { timeFreeTicket_ = value; }

    /// Advances to the next level out of `totalLevels` authored ones: the next level not yet offered
    /// when the list has grown, else a random replay from index 2 once past the end. Raises
    /// OnValueChanged once.
    void PrepareNextLevel(int32_t totalLevels);

    /// The compact "UserData" document, keys in their saved order.
    std::string ToJson() const;
    /// Reads a stored document into this record through the setters; missing keys keep their value,
    /// unknown keys are ignored. False (record untouched, reason in `error`) when the text is not a
    /// user document: damaged JSON, not an object, or a field of the wrong type.
    bool FromJson(std::string_view text, std::string& error);

private:
    int32_t currentLevel_ = 1;
    int32_t unlockedLevel_ = 0;
    int64_t gold_ = 0;
    int64_t goldFake_ = 0;
    int64_t coin_ = 0;
    int64_t coinFake_ = 0;
    int64_t ticket_ = 0;
    int64_t ticketFake_ = 0;
    bool isFirstTimePlaying_ = false;
    platform::SystemLanguage systemLanguage_ = platform::SystemLanguage::Afrikaans;
    float timeFreeTicket_ = 0.0f;
};

}  // namespace Varno::Data
