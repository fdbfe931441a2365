/*
 * Builds clips and makes sure that a stored length is finite and not negative, as playback
 * compares and wraps times by it.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/io/Log.h"

namespace platform {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length, std::string path) {
    return std::make_shared<AudioClip>(std::move(name), length, std::move(path));
}

AudioClip::AudioClip(std::string name, float length, std::string path)
    : name_(std::move(name)), length_(length), path_(std::move(path)) {
    // Written as a negation so that NaN, which fails every comparison, is caught too.
    if (!(length_ >= 0) || std::isinf(length_)) {
        Log::Warning("Audio clip \"" + name_ + "\" (" + path_ + "): length " + std::to_string(length) +
                     " is not a duration; taken as 0");
        length_ = 0;
    }
}

}  // namespace platform
