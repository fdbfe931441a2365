/*
 * Tries a name as csv, then as txt, through Resources and wraps the first text that loads.
 */
#include "platform/io/TextAsset.h"

#include "platform/io/Resources.h"

namespace platform {

std::optional<TextAsset> TextAsset::Load(std::string_view name) {
    for (std::string_view ext : {"csv", "txt"})
        if (auto text = Resources::LoadText(name, ext)) return TextAsset(std::string(name), std::move(*text));
    return std::nullopt;
}

}  // namespace platform
