#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Varno::Data {

/// Reads the fields of one saved document with type checks. The first problem found is kept in
/// error(); later reads then answer nothing, so a record applies its values only when ok().
class DocumentReader {
public:
    /// False when the text is not JSON (nested too deep included), not an object, or holds a number
    /// too large to read; error() names the field where there is one.
    bool Parse(std::string_view text);

    /// Each answers the field's value, or none when the key is absent or a problem was found.
    /// Whole-number fields take JSON integers and integral floats (5.0) within range.
    std::optional<int32_t> Int32(std::string_view key);
    std::optional<int64_t> Int64(std::string_view key);
    /// Any JSON number that rounds to a finite float.
    std::optional<float> Float(std::string_view key);
    std::optional<bool> Bool(std::string_view key);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    const nlohmann::ordered_json* Find(std::string_view key);
    void Fail(std::string_view key, std::string_view problem);
    std::optional<int64_t> Whole(std::string_view key, int64_t min, int64_t max);

    nlohmann::ordered_json doc_;
    std::string error_;
};

}  // namespace Varno::Data
