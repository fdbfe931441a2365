#pragma once
#include <memory>
#include <string>

namespace platform {

/// A sound asset: its name and length. The samples are loaded from path by the presentation
/// layer; headless runs only need the length. Shared by pointer, compared by identity.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, float length, std::string path = {});

    AudioClip(std::string name, float length, std::string path = {});

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const { return length_; }
    /// Sound file under the assets folder.
    const std::string& path() const { return path_; }

private:
    std::string name_;
    float length_;
    std::string path_;
};

}  // namespace platform
