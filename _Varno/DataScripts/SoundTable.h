#pragma once
#include <map>
#include <string>
#include <vector>

#include "_Varno/DataScripts/SoundName.h"

namespace Varno::DataScripts {

class AssetReader;

/// Clips by sound name. Clips are held by asset name ("sounds/background") until the engine has
/// an audio clip asset; the audio player resolves the name.
class SoundTable {
public:
    /// One clip of the sound: index below 0 picks one at random, at or past the last gives the last.
    /// A sound with no entry (or an empty one) is an authoring error: logged, and no clip.
    const std::string* GetAudioClip(SoundName soundName, int index) const;

    /// Replaces the clips of one sound (authoring and tests).
    void SetClips(SoundName soundName, std::vector<std::string> clips);
    bool Has(SoundName soundName) const { return soundTable.contains(soundName); }

    /// Reads {"soundTable": {"<SoundName>": ["clip", …]}}; bad entries are logged and left out.
    static SoundTable Read(AssetReader& reader);

private:
    std::map<SoundName, std::vector<std::string>> soundTable;
};

}  // namespace Varno::DataScripts
