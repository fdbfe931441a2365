#pragma once
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace Varno::Data {

/// The player's settings, saved as the "SettingData" document.
/// Every setter stores the value and raises OnValueChanged, also when the value is unchanged.
class SettingData {
public:
    /// Raised after every setter; the data manager's save is bound first.
    platform::Signal<> OnValueChanged;

    bool AlreadyRate() const { return alreadyRate_; }
    void SetAlreadyRate(bool value);
    /// Sound effects and interface sounds.
    bool Sound() const { return sound_; }
    void SetSound(bool value);
    bool Music() const { return music_; }
    void SetMusic(bool value);
    /// 0 to 1.
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float value);
    /// 0 to 1; effects and interface.
    float SoundVolume() const { return soundVolume_; }
    void SetSoundVolume(float value);
    bool Notification() const { return notification_; }
    void SetNotification(bool value);
    /// Haptics on; saving mirrors it into the haptics switch.
    bool Vibration() const { return vibration_; }
    void SetVibration(bool value);
    bool CountBlock() const { return countBlock_; }
    void SetCountBlock(bool value);

    /// The compact "SettingData" document, keys in their saved order.
    std::string ToJson() const;
    /// As UserData::FromJson: false (record untouched, reason in `error`) for a document that is
    /// not a settings document.
    bool FromJson(std::string_view text, std::string& error);

private:
    bool alreadyRate_ = false;
    bool sound_ = true;
    bool music_ = true;
    float musicVolume_ = 0.0f;
    float soundVolume_ = 1.0f;
    bool notification_ = true;
    bool vibration_ = true;
    bool countBlock_ = true;
};

}  // namespace Varno::Data
