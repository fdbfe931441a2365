#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Builds compact JSON (no whitespace) with object keys in the order they are written.
/// Floats always carry a point and the fewest digits that read back to the same value
/// (1.0f -> "1.0", 0.1f -> "0.1", 1e-7f -> "1.0e-07"); NaN and infinities write null.
/// Strings are escaped; UTF-8 passes through, bytes that are not UTF-8 become U+FFFD.
///
///     JsonWriter w;
///     w.BeginObject().Key("Coin").Int(5).Key("Volume").Float(1.0f).EndObject();
///     w.str();  // {"Coin":5,"Volume":1.0}
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    /// Inside an object, before each value.
    JsonWriter& Key(std::string_view key);

    JsonWriter& Null();
    JsonWriter& Bool(bool value);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& UInt(std::uint64_t value);
    JsonWriter& Float(float value);
    JsonWriter& Double(double value);
    JsonWriter& String(std::string_view value);
    /// A whole document as one value; numbers stored as double that are exact floats use the float digits.
    JsonWriter& Json(const nlohmann::ordered_json& value);
    JsonWriter& Json(const nlohmann::json& value);

    const std::string& str() const { return out_; }
    /// True when every object and array begun has been ended.
    bool complete() const { return stack_.empty() && !out_.empty(); }
    void Clear();

    /// Compact text of a document with the float rule above; keys keep the document's order.
    static std::string Dump(const nlohmann::ordered_json& value);
    static std::string Dump(const nlohmann::json& value);
    static std::string FloatText(float value);
    static std::string DoubleText(double value);

private:
    struct Level {
        bool object;
        bool empty;
    };
    /// Writes the comma a value needs in its container.
    void BeforeValue();
    template <typename J>
    void WriteJson(const J& value);

    std::string out_;
    std::vector<Level> stack_;
    bool afterKey_ = false;
};

}  // namespace platform
