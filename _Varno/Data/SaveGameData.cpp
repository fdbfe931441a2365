/*
 * Checks through DocumentReader that a text is a JSON object and keeps nothing from it.
 */
#include "_Varno/Data/SaveGameData.h"

#include "_Varno/Data/DocumentReader.h"

namespace Varno::Data {

bool SaveGameData::FromJson(std::string_view text, std::string& error) {
    DocumentReader r;
    if (!r.Parse(text)) {
        error = r.error();
        return false;
    }
    return true;
}

}  // namespace Varno::Data
