/*
 * Keeps a list of clip names for each sound and picks one on request. Read and SetClips fill the
 * same map, and GetAudioClip returns a pointer into it.
 */
#include "_Varno/DataScripts/SoundTable.h"

#include "_Varno/DataScripts/AssetReader.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"

namespace Varno::DataScripts {

const std::string* SoundTable::GetAudioClip(SoundName soundName, int index) const {
    auto it = soundTable.find(soundName);
    if (it == soundTable.end()) {
        platform::Log::Error("Sound " + ToString(soundName) + " has no entry in the sound table");
        return nullptr;
    }
    const auto& clips = it->second;
    if (clips.empty()) {
        platform::Log::Error("Sound " + ToString(soundName) + " has no clip in the sound table");
        return nullptr;
    }
    const int last = static_cast<int>(clips.size()) - 1;
    // With three clips last is 2, so the call is Range(0, 3) and the upper bound is taken as
    // exclusive. Both bounds are integers because the result is used as an index.
    if (index < 0) return &clips[platform::Random::Range(0, last + 1)];
    if (index >= last) return &clips[last];
    return &clips[index];
}

// Replaces the whole list, so clip pointers handed out earlier for this sound must not be used
// afterwards.
void SoundTable::SetClips(SoundName soundName, std::vector<std::string> clips) {
    soundTable[soundName] = std::move(clips);
}

SoundTable SoundTable::Read(AssetReader& reader) {
    SoundTable t;
    const nlohmann::json* table = reader.Raw("soundTable");
    if (!table) return t;
    if (!table->is_object()) {
        reader.Fail("soundTable", "an object from sound name to a list of clip names");
        return t;
    }
    AssetReader entries = reader.Nested("soundTable", *table);
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto name = EnumParse(kSoundNameNames, it.key());
        if (!name) {
            entries.Error(it.key(), "is not a sound name (" + EnumNameList(kSoundNameNames) + "); entry ignored");
            continue;
        }
        std::vector<std::string> clips;
        bool ok = it->is_array();
        // One bad name rejects the whole entry. The type test comes before get, which throws on a
        // value that is not a string. An empty array passes and is stored, so Has is true for that
        // sound while GetAudioClip still logs and returns null.
        if (ok)
            for (const auto& c : *it) ok = ok && c.is_string() && !c.get<std::string>().empty();
        if (!ok) {
            entries.Error(it.key(), "must be a list of clip names; entry ignored");
            continue;
        }
        for (const auto& c : *it) clips.push_back(c.get<std::string>());
        t.soundTable[*name] = std::move(clips);
    }
    return t;
}

}  // namespace Varno::DataScripts
