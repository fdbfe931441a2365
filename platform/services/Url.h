#pragma once
#include <string>
#include <string_view>

namespace platform {

/// Encodings for building addresses.
class Url {
public:
    Url() = delete;

    /// Form-style query encoding of UTF-8 text: letters, digits and "-_.*" stay, a blank becomes "+",
    /// every other byte "%XX" ("a b&c" -> "a+b%26c").
    static std::string FormEncode(std::string_view text);
    /// Path-segment encoding: letters, digits and "-_.~" stay, every other byte "%XX".
    static std::string PathEncode(std::string_view text);
};

}  // namespace platform
