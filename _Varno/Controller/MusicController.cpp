/*
 * Play calls turn a sound name into a clip through Clip and hand it to a source. PlaySingle and
 * PlayOneShot ask Channel first, so a switched-off channel drops the request before the sound
 * table is consulted. PlayMusic goes straight to the music source, because there the switch acts
 * through ApplyVolumes alone, which runs on awake and on every Update. Settings are read from
 * DataManager at each use, so no copy here can go stale.
 */
#include "_Varno/Controller/MusicController.h"

#include <map>
#include <utility>

#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameData.h"

namespace Varno::Controller {
namespace {

MusicController::ClipResolver& Resolver() {
    static MusicController::ClipResolver resolver;
    return resolver;
}

/// One clip per name for the run, so sources compare clips by identity.
std::shared_ptr<platform::AudioClip> NamedClip(const std::string& name) {
    static std::map<std::string, std::shared_ptr<platform::AudioClip>> clips;
    // operator[] inserts a null pointer for a new name; the next line fills it once, and later
    // calls return that same clip.
    auto& clip = clips[name];
    if (!clip) clip = platform::AudioClip::Create(name, 0, name);
    return clip;
}

}  // namespace

void MusicController::SetClipResolver(ClipResolver resolver) { Resolver() = std::move(resolver); }

std::shared_ptr<platform::AudioClip> MusicController::Clip(DataScripts::SoundName soundName, int index) {
    const auto& sounds = DataScripts::GameData::Instance().Sounds;
    if (!sounds) return nullptr;
    const std::string* name = sounds->GetAudioClip(soundName, index);
    if (!name) return nullptr;
    return Resolver() ? Resolver()(*name) : NamedClip(*name);
}

void MusicController::OnAwake() { ApplyVolumes(); }

void MusicController::Update() { ApplyVolumes(); }

void MusicController::ApplyVolumes() {
    const Data::SettingData& s = Data::DataManager::Instance().SettingData();
    // UI and effect sounds share one switch and one volume. A switch that is off gives 0 and
    // leaves the stored volume alone, so switching on brings the old level back.
    if (platform::AudioSource* ui = soundUISource.get()) ui->setVolume(s.Sound() ? s.SoundVolume() : 0.0f);
    if (platform::AudioSource* music = musicSource.get()) music->setVolume(s.Music() ? s.MusicVolume() : 0.0f);
    if (platform::AudioSource* effect = effectSource.get()) effect->setVolume(s.Sound() ? s.SoundVolume() : 0.0f);
}

// With the music switch off the clip is still set and started, only at volume 0; turning the
// switch on makes it audible at the next Update.
void MusicController::PlayMusic(DataScripts::SoundName soundName, int index) {
    platform::AudioSource* music = musicSource.get();
    if (!music) return;
    music->setClip(Clip(soundName, index));
    music->PlayDelayed(DelayTime);
}

platform::AudioSource* MusicController::Channel(DataScripts::SourceAudio source) const {
    const Data::SettingData& s = Data::DataManager::Instance().SettingData();
    switch (source) {
        case DataScripts::SourceAudio::UI:
            return s.Sound() ? soundUISource.get() : nullptr;
        case DataScripts::SourceAudio::Effect:
            return s.Sound() ? effectSource.get() : nullptr;
        case DataScripts::SourceAudio::Music:
            return s.Music() ? musicSource.get() : nullptr;
    }
    return nullptr;  // not a channel
}

void MusicController::PlaySingle(DataScripts::SoundName soundName, DataScripts::SourceAudio source, int index) {
    platform::AudioSource* channel = Channel(source);
    if (!channel) return;
    channel->setClip(Clip(soundName, index));
    channel->Play();
}

void MusicController::PlayOneShot(DataScripts::SoundName soundName, DataScripts::SourceAudio source, int index) {
    platform::AudioSource* channel = Channel(source);
    if (!channel) return;
    // A sound without a clip is skipped here, leaving the channel untouched.
    if (auto clip = Clip(soundName, index)) channel->PlayOneShot(std::move(clip));
}

}  // namespace Varno::Controller
