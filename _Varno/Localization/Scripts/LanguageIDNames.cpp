/*
 * Maps LanguageID members to names and back through one array, where a member's number is its
 * index; this holds only while the enum counts up from 0 without gaps.
 */
#include "_Varno/Localization/Scripts/LanguageIDNames.h"

namespace Varno::Localization::Scripts {
namespace {

// Written by cmake/LanguageIDNames.cmake from LanguageID.h.
constexpr std::string_view kNames[] = {
#include "_Varno/Localization/Scripts/LanguageIDNames.inc"
};

}  // namespace

std::span<const std::string_view> LanguageIDNames::All() { return kNames; }

std::string_view LanguageIDNames::Name(LanguageID id) {
    const auto i = static_cast<std::size_t>(id);
    // A negative number would have become a huge index, so one comparison covers both ends.
    return i < std::size(kNames) ? kNames[i] : std::string_view{};
}

std::optional<LanguageID> LanguageIDNames::Parse(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<LanguageID>(i);
    return std::nullopt;
}

}  // namespace Varno::Localization::Scripts
