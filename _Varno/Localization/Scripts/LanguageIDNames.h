#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "_Varno/Localization/Scripts/LanguageID.h"

namespace Varno::Localization::Scripts {

/// The member names of LanguageID, which the language table uses as its keys. The list is read
/// from LanguageID.h when the project is built, so a regenerated header brings its names along.
class LanguageIDNames {
public:
    LanguageIDNames() = delete;

    /// Every name, in member order (the member numbered i is All()[i]).
    static std::span<const std::string_view> All();
    /// The member's name; empty for a number that is no member.
    static std::string_view Name(LanguageID id);
    /// The member of that name, compared exactly.
    static std::optional<LanguageID> Parse(std::string_view name);
};

inline std::string_view ToString(LanguageID id) { return LanguageIDNames::Name(id); }

}  // namespace Varno::Localization::Scripts
