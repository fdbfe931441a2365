#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Reads JSON text without ever throwing, for everything the game reads from disk (assets and saved
/// documents). Nesting is limited while parsing, before anything recursive walks the document. A
/// number too large for a double does not sink the document: the object member holding it (directly
/// or inside lists) is left out, so readers keep that field's default; outside any object it reads as
/// null. Each is reported.
///
///     auto r = JsonReader::Parse(R"({"MoveSpeed":1e400,"RotateSpeed":2})");
///     r.document;                      // {"RotateSpeed":2}
///     r.dropped.front().Describe();    // field "MoveSpeed" holds 1e400, a number too large to read
class JsonReader {
public:
    /// Our own documents nest under 10 levels; anything past this is refused.
    static constexpr int kMaxDepth = 256;
    /// Past this many too-large numbers the text is refused: each costs one more pass.
    static constexpr int kMaxDropped = 16;

    /// A number too large to read, and where it was.
    struct Dropped {
        std::string field;   // "Levels.x", "SystemLanguages[0]", empty for the top-level value
        std::string number;  // the text as written, shortened when long
        bool member;         // inside an object member (left out) rather than outside any (read as null)
        std::string Describe() const;
    };

    template <class J>
    struct Result {
        /// None when the text was refused.
        std::optional<J> document;
        /// Why it was refused, naming the position and the field ("syntax error …, in field \"a.b\"").
        std::string error;
        std::vector<Dropped> dropped;
    };

    static Result<nlohmann::json> Parse(std::string_view text);
    static Result<nlohmann::ordered_json> ParseOrdered(std::string_view text);
    /// The same checks, keeping only the top-level value and its members (in their order): objects
    /// and lists inside them are left empty, of their kind. A number too large refuses the text (it
    /// is also the one entry of `dropped`). For flat documents, at a fraction of the allocations.
    static Result<nlohmann::ordered_json> ParseTopLevel(std::string_view text);

    /// A JSON number as a float, when it rounds to a finite one. The shortest float text of ±FLT_MAX
    /// ("3.4028235e+38") reads as a double just above FLT_MAX and must still come back as FLT_MAX.
    static std::optional<float> ToFloat(double value);
};

}  // namespace platform
