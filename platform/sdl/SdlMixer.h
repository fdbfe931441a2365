#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class AudioClip;
class AudioSource;

/// Plays the current world's audio sources through SDL2_mixer, as the models say: each source's
/// clip on a channel of its own (looping when the source loops), each one-shot on another channel
/// over it, at the source's volume (times the one-shot's scale; muted: silent). Clip files are
/// WAV or OGG under the assets folder, named by the clip's path (else its name), the extension
/// optional. Without an audio device the game runs silent, said once in the log.
class SdlMixer {
public:
    static constexpr int kChannels = 32;

    /// Opens the audio device (SDL's audio subsystem is started here).
    SdlMixer();
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool isOpen() const { return open_; }
    /// Brings the channels in line with every active audio source of the current world.
    void Sync();

    /// The channel playing the source's clip now, or -1.
    int ClipChannel(const AudioSource& source) const;
    /// The channels playing the source's one-shots now.
    std::vector<int> OneShotChannels(const AudioSource& source) const;
    /// The loaded samples of a clip, or null (logged once per file) when it cannot be loaded.
    Mix_Chunk* Chunk(const AudioClip& clip);

private:
    struct Shot {
        uint64_t id;
        int channel;
    };
    struct Playing {
        Ref<AudioSource> source;
        int channel = -1;
        uint64_t playCount = 0;
        uint64_t lastShot = 0;
        std::vector<Shot> shots;
        bool seen = false;
    };
    struct Owner {
        const Playing* playing = nullptr;
        uint64_t shot = 0;  // 0: the clip
    };

    void SyncSource(AudioSource& source, Playing& p);
    int Start(Mix_Chunk* chunk, bool loop, const Playing& p, uint64_t shot);
    /// The channel is still playing what p started on it.
    bool Ours(int channel, const Playing& p, uint64_t shot) const;
    void Halt(int& channel, const Playing& p, uint64_t shot);
    void HaltAll(Playing& p);
    std::string FileOf(const AudioClip& clip) const;

    bool open_ = false;
    std::unordered_map<const AudioSource*, std::unique_ptr<Playing>> playing_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<Owner> owners_;
};

}  // namespace platform
