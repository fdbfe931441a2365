/*
 * Makes SDL_mixer's channels follow the state of the audio sources. Each Sync pairs every enabled
 * source it finds with a Playing record, starts, stops and sets volumes to match, then halts and
 * erases the records it did not see. SDL_mixer reuses a channel once its sound ends, so owners_
 * notes which record and shot was last started on each, and Ours checks that before a channel is
 * touched. Chunks are loaded once per file and kept until the destructor. Without a device open_
 * stays false and Sync does nothing.
 */
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace platform {
namespace {

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64; values outside are clamped first.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixer::SdlMixer() {
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (SDL_GetNumAudioDevices(0) == 0) {
        // Asked first: opening a missing device makes some drivers print their own errors.
        why = std::string(SDL_GetCurrentAudioDriver()) + " lists no output";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        open_ = true;
        Mix_AllocateChannels(kChannels);
        owners_.assign(kChannels, Owner{});
    }
    if (!open_) {
        // Static, so the warning comes once per process however many mixers are made.
        static bool said = false;
        if (!said) Log::Warning("No audio device (" + why + "): the game runs silent");
        said = true;
    }
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    // Playing channels read from the chunks, so they are halted before the chunks are freed, and
    // both happen before the device closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixer::FileOf(const AudioClip& clip) const {
    const std::string& name = clip.path().empty() ? clip.name() : clip.path();
    size_t slash = name.find_last_of('/');
    size_t dot = name.find_last_of('.');
    // A dot counts as an extension only after the last slash: "sfx/click.ogg" splits into
    // "sfx/click" and "ogg", while "ui.v2/click" has none and is tried as wav, then ogg.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return Resources::PathOf(name.substr(0, dot), name.substr(dot + 1));
    for (const char* ext : {"wav", "ogg"}) {
        std::string path = Resources::PathOf(name, ext);
        if (!path.empty() && std::ifstream(path).good()) return path;
    }
    return Resources::PathOf(name, "wav");
}

Mix_Chunk* SdlMixer::Chunk(const AudioClip& clip) {
    if (!open_) return nullptr;
    std::string file = FileOf(clip);
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!chunk)
        Log::Error("Sound \"" + clip.name() + "\" cannot be played: " + (file.empty() ? "its name is not allowed" : file) +
                   (file.empty() ? "" : std::string(": ") + Mix_GetError()));
    // A failed load is stored as null too, so it is logged once and not tried again on later
    // plays.
    chunks_[file] = chunk;
    return chunk;
}

bool SdlMixer::Ours(int channel, const Playing& p, uint64_t shot) const {
    // Shot 0 stands for the source's clip; one-shots use their own id. A channel whose sound has
    // ended no longer counts, even if its owner entry is still there.
    return channel >= 0 && channel < static_cast<int>(owners_.size()) && owners_[channel].playing == &p &&
           owners_[channel].shot == shot && Mix_Playing(channel);
}

int SdlMixer::Start(Mix_Chunk* chunk, bool loop, const Playing& p, uint64_t shot) {
    if (!chunk) return -1;
    // The first -1 asks for any free channel, and the result is -1 when none is free. A loop count
    // of -1 repeats forever, 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0 && channel < static_cast<int>(owners_.size())) owners_[channel] = {&p, shot};
    return channel;
}

void SdlMixer::Halt(int& channel, const Playing& p, uint64_t shot) {
    // A channel that has since gone to another sound is left playing.
    if (Ours(channel, p, shot)) Mix_HaltChannel(channel);
    if (channel >= 0 && channel < static_cast<int>(owners_.size()) && owners_[channel].playing == &p)
        owners_[channel] = {};
    channel = -1;
}

void SdlMixer::HaltAll(Playing& p) {
    Halt(p.channel, p, 0);
    for (Shot& s : p.shots) Halt(s.channel, p, s.id);
    p.shots.clear();
}

void SdlMixer::Sync() {
    if (!open_) return;
    for (auto& [key, p] : playing_) p->seen = false;
    for (AudioSource* s : GameObject::FindObjectsOfType<AudioSource>()) {
        if (!s->enabled()) continue;
        auto& slot = playing_[s];
        // A different source at a freed one's address starts afresh.
        if (slot && slot->source.get() != s) {
            HaltAll(*slot);
            slot.reset();
        }
        if (!slot) {
            slot = std::make_unique<Playing>();
            slot->source = s;
        }
        slot->seen = true;
        SyncSource(*s, *slot);
    }
    // Sources destroyed, disabled or switched off: their sound ends with them.
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (it->second->seen) {
            ++it;
            continue;
        }
        HaltAll(*it->second);
        it = playing_.erase(it);
    }
}

void SdlMixer::SyncSource(AudioSource& s, Playing& p) {
    float volume = s.mute ? 0.0f : s.volume();
    if (s.isPlaying() && s.clip()) {
        // A changed play count means the clip was started again, so it restarts even if it is
        // still sounding. The count is stored even when Start fails, which keeps a missing file
        // from being retried at each Sync.
        if (s.playCount() != p.playCount) {
            Halt(p.channel, p, 0);
            p.channel = Start(Chunk(*s.clip()), s.loop, p, 0);
            p.playCount = s.playCount();
        }
        if (Ours(p.channel, p, 0)) Mix_Volume(p.channel, MixVolume(volume));
    } else if (p.channel >= 0) {
        Halt(p.channel, p, 0);
        p.playCount = s.playCount();
    }

    const auto& shots = s.playingOneShots();
    for (const auto& shot : shots) {
        // Each one-shot is started once. This relies on ids rising along the list: one placed
        // after a higher id would be skipped.
        if (shot.id <= p.lastShot) continue;
        p.lastShot = shot.id;
        int ch = Start(Chunk(*shot.clip), false, p, shot.id);
        if (ch >= 0) p.shots.push_back({shot.id, ch});
    }
    // One-shots the model has let go of (over, or stopped) end here too; the rest follow the volume.
    std::erase_if(p.shots, [&](Shot& mine) {
        auto it = std::find_if(shots.begin(), shots.end(), [&](const auto& o) { return o.id == mine.id; });
        if (it == shots.end() || !Ours(mine.channel, p, mine.id)) {
            Halt(mine.channel, p, mine.id);
            return true;
        }
        // The two volumes multiply: 0.5 for the source and 0.5 for the shot give 0.25, or 32. A
        // muted source gets 0 but its sound runs on.
        Mix_Volume(mine.channel, MixVolume(volume * it->volumeScale));
        return false;
    });
}

int SdlMixer::ClipChannel(const AudioSource& source) const {
    auto it = playing_.find(&source);
    // Records are keyed by address, so until the next Sync a new source could find the record of a
    // freed one; comparing the stored source rules that out.
    if (it == playing_.end() || it->second->source.get() != &source) return -1;
    return Ours(it->second->channel, *it->second, 0) ? it->second->channel : -1;
}

std::vector<int> SdlMixer::OneShotChannels(const AudioSource& source) const {
    std::vector<int> out;
    auto it = playing_.find(&source);
    if (it == playing_.end() || it->second->source.get() != &source) return out;
    // Shots that ended by themselves since the last Sync are left out.
    for (const Shot& s : it->second->shots)
        if (Ours(s.channel, *it->second, s.id)) out.push_back(s.channel);
    return out;
}

}  // namespace platform
