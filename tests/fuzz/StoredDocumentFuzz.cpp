// The saved-document readers on any bytes, as a damaged store may hand them back. Each reader answers
// without crashing, and a document the game writes from what it read reads back identical.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "_Varno/Data/SaveGameData.h"
#include "_Varno/Data/SettingData.h"
#include "_Varno/Data/UserData.h"

namespace {

template <class Record>
void ReadAndWriteBack(std::string_view text) {
    Record record;
    std::string error;
    if (!record.FromJson(text, error)) return;
    const std::string written = record.ToJson();
    Record again;
    if (!again.FromJson(written, error) || again.ToJson() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndWriteBack<Varno::Data::UserData>(text);
    ReadAndWriteBack<Varno::Data::SettingData>(text);
    ReadAndWriteBack<Varno::Data::SaveGameData>(text);
    return 0;
}
