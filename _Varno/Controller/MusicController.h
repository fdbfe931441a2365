#pragma once
#include <functional>
#include <memory>
#include <string>

#include "_Varno/DataScripts/SoundName.h"
#include "_Varno/DataScripts/SourceAudio.h"
#include "_Varno/Utilities/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace Varno::Controller {

/// Plays the sound table's clips on three channels and keeps each channel's volume in line with
/// the player's settings, every frame.
class MusicController : public Utilities::Singleton<MusicController> {
public:
    /// Seconds between PlayMusic and the start of the music (real time).
    static constexpr float DelayTime = 0.5f;

    // Authored sources, one per channel.
    platform::Ref<platform::AudioSource> effectSource;
    platform::Ref<platform::AudioSource> musicSource;
    platform::Ref<platform::AudioSource> soundUISource;

    /// Puts the sound on the music source (looping) and starts it DelayTime later; an index below 0
    /// picks a clip at random. The music switch is left to the volume rule.
    void PlayMusic(DataScripts::SoundName soundName, int index = -1);
    /// Restarts the channel with the clip, when that channel's switch is on.
    void PlaySingle(DataScripts::SoundName soundName, DataScripts::SourceAudio source, int index = -1);
    /// Plays the clip once over the channel, when that channel's switch is on.
    void PlayOneShot(DataScripts::SoundName soundName, DataScripts::SourceAudio source, int index = -1);

    void Update() override;

    /// Turns a clip name of the sound table into a clip. The presentation layer installs one that
    /// knows the files; without it clips carry their name only (length 0). Empty restores that.
    using ClipResolver = std::function<std::shared_ptr<platform::AudioClip>(const std::string& name)>;
    static void SetClipResolver(ClipResolver resolver);

protected:
    void OnAwake() override;

private:
    /// The clip the table gives, or null (the table logs the miss).
    static std::shared_ptr<platform::AudioClip> Clip(DataScripts::SoundName soundName, int index);
    /// The source of a channel whose switch is on, else null.
    platform::AudioSource* Channel(DataScripts::SourceAudio source) const;
    void ApplyVolumes();
};

}  // namespace Varno::Controller
