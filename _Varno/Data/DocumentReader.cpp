/*
 * Parse turns a saved text into a JSON object, and the typed getters then pull single fields out
 * of it. Getters return nothing both for an absent field and for an unusable one; only the second
 * records an error, so callers have to look at the error state to tell them apart. Once a failure
 * is recorded, Find yields nothing, so every later getter comes back empty too.
 */
#include "_Varno/Data/DocumentReader.h"

#include <cmath>
#include <limits>

#include "platform/io/JsonReader.h"

namespace Varno::Data {

bool DocumentReader::Parse(std::string_view text) {
    error_.clear();
    // Saved documents are flat: what lies deeper is checked but not kept.
    auto parsed = platform::JsonReader::ParseTopLevel(text);
    // A saved field we cannot read makes the document damaged, as a field of the wrong type does.
    if (!parsed.dropped.empty()) {
        // Checked before the missing document, so a dropped field is the problem reported when
        // both apply. Clearing doc_ keeps fields of an earlier Parse from being read.
        doc_ = nullptr;
        error_ = parsed.dropped.front().Describe();
        return false;
    }
    if (!parsed.document) {
        doc_ = nullptr;
        error_ = "not valid JSON (" + std::move(parsed.error) + ")";
        return false;
    }
    doc_ = std::move(*parsed.document);
    // Valid JSON such as null or [1] ends here, because fields can only be looked up in an object.
    if (!doc_.is_object()) {
        error_ = std::string("not a JSON object but ") + doc_.type_name();
        return false;
    }
    return true;
}

// The pointer refers into doc_ and is good only until the next Parse.
const nlohmann::ordered_json* DocumentReader::Find(std::string_view key) {
    if (!ok() || !doc_.is_object()) return nullptr;
    auto it = doc_.find(key);
    return it == doc_.end() ? nullptr : &*it;
}

void DocumentReader::Fail(std::string_view key, std::string_view problem) {
    // The first problem is kept; later ones do not overwrite it.
    if (!ok()) return;
    error_ = "field \"" + std::string(key) + "\" " + std::string(problem);
}

std::optional<int64_t> DocumentReader::Whole(std::string_view key, int64_t min, int64_t max) {
    const nlohmann::ordered_json* v = Find(key);
    if (!v) return std::nullopt;
    // Has to come before the is_number_integer test, which is also true for unsigned values: one
    // above the int64 range would turn negative in get<int64_t>. The lower bound needs no check,
    // as both callers pass a negative min.
    if (v->is_number_unsigned()) {
        const auto u = v->get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) {
            Fail(key, "is out of range");
            return std::nullopt;
        }
        return static_cast<int64_t>(u);
    }
    if (v->is_number_integer()) {
        const auto i = v->get<int64_t>();
        if (i < min || i > max) {
            Fail(key, "is out of range");
            return std::nullopt;
        }
        return i;
    }
    // Whole numbers written as decimals are accepted: 3.0 gives 3, while 3.5 fails. Comparing with
    // max alone would not do for Int64, because its maximum rounds up to 2^63 as a double and 2^63
    // itself would pass.
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) {
            Fail(key, "is not a whole number");
            return std::nullopt;
        }
        // 2^63 is exact as a double; anything at or past it does not fit.
        if (d < static_cast<double>(min) || d >= 9223372036854775808.0 || d > static_cast<double>(max)) {
            Fail(key, "is out of range");
            return std::nullopt;
        }
        return static_cast<int64_t>(d);
    }
    Fail(key, std::string("is ") + v->type_name() + ", not a whole number");
    return std::nullopt;
}

std::optional<int32_t> DocumentReader::Int32(std::string_view key) {
    auto v = Whole(key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (!v) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<int64_t> DocumentReader::Int64(std::string_view key) {
    return Whole(key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

std::optional<float> DocumentReader::Float(std::string_view key) {
    const nlohmann::ordered_json* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        Fail(key, std::string("is ") + v->type_name() + ", not a number");
        return std::nullopt;
    }
    const auto f = platform::JsonReader::ToFloat(v->get<double>());
    // A number that ToFloat turns down counts as a damaged field, not as an absent one.
    if (!f) Fail(key, "is out of range");
    return f;
}

std::optional<bool> DocumentReader::Bool(std::string_view key) {
    const nlohmann::ordered_json* v = Find(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        Fail(key, std::string("is ") + v->type_name() + ", not true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

}  // namespace Varno::Data
