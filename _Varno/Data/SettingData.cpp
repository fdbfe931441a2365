/*
 * Stores the player's settings and converts them to and from a JSON document. Setters write one
 * field and then raise OnValueChanged, so the new value is already in place when the signal goes
 * out. ToJson writes the fields out directly, while FromJson reads them all first and then goes
 * through the setters, raising the signal once per key present.
 */
#include "_Varno/Data/SettingData.h"

#include <cmath>

#include "_Varno/Data/DocumentReader.h"
#include "platform/io/JsonWriter.h"

namespace Varno::Data {
namespace {

/// Our own documents must read back: a float that JSON cannot carry is saved as 0.
float Savable(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

void SettingData::SetAlreadyRate(bool value) {
    alreadyRate_ = value;
    OnValueChanged.Invoke();
}

void SettingData::SetSound(bool value) {
    sound_ = value;
    OnValueChanged.Invoke();
}

void SettingData::SetMusic(bool value) {
    music_ = value;
    OnValueChanged.Invoke();
}

// NaN and infinity are kept as given here; ToJson writes them as 0.
void SettingData::SetMusicVolume(float value) {
    musicVolume_ = value;
    OnValueChanged.Invoke();
}

void SettingData::SetSoundVolume(float value) {
    soundVolume_ = value;
    OnValueChanged.Invoke();
}

void SettingData::SetNotification(bool value) {
    notification_ = value;
    OnValueChanged.Invoke();
}

void SettingData::SetVibration(bool value) {
    vibration_ = value;
    OnValueChanged.Invoke();
}

void SettingData::SetCountBlock(bool value) {
    countBlock_ = value;
    OnValueChanged.Invoke();
}

std::string SettingData::ToJson() const {
    platform::JsonWriter w;
    w.BeginObject()
        .Key("AlreadyRate").Bool(alreadyRate_)
        .Key("Sound").Bool(sound_)
        .Key("Music").Bool(music_)
        .Key("SoundVolume").Float(Savable(soundVolume_))
        .Key("MusicVolume").Float(Savable(musicVolume_))
        .Key("Notification").Bool(notification_)
        .Key("Vibration").Bool(vibration_)
        .Key("CountBlock").Bool(countBlock_)
        .EndObject();
    return w.str();
}

bool SettingData::FromJson(std::string_view text, std::string& error) {
    DocumentReader r;
    // A failed parse needs no branch here: the reader keeps the error, the reads below answer none
    // and ok() turns false.
    r.Parse(text);
    const auto alreadyRate = r.Bool("AlreadyRate");
    const auto sound = r.Bool("Sound");
    const auto music = r.Bool("Music");
    const auto soundVolume = r.Float("SoundVolume");
    const auto musicVolume = r.Float("MusicVolume");
    const auto notification = r.Bool("Notification");
    const auto vibration = r.Bool("Vibration");
    const auto countBlock = r.Bool("CountBlock");
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    // The tests ask whether a key was present, not what it held: {"Sound":false} gives a filled
    // optional, so SetSound(false) runs, and the other seven settings stay as they are.
    if (alreadyRate) SetAlreadyRate(*alreadyRate);
    if (sound) SetSound(*sound);
    if (music) SetMusic(*music);
    if (soundVolume) SetSoundVolume(*soundVolume);
    if (musicVolume) SetMusicVolume(*musicVolume);
    if (notification) SetNotification(*notification);
    if (vibration) SetVibration(*vibration);
    if (countBlock) SetCountBlock(*countBlock);
    return true;
}

}  // namespace Varno::Data
