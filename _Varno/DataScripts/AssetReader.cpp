/*
 * Copies fields of a parsed JSON object into variables that already hold defaults, reporting what
 * it cannot use. Each Read overload fetches its field through Raw, which also notes the name as
 * known, and writes the output only after checking the type; a wrong shape goes to Fail, which
 * logs and counts it. Records inside records get a reader from Nested, with its own known names
 * but the same counters. WarnUnknownFields compares the object with the noted names, so it belongs
 * after the last read.
 */
#include "_Varno/DataScripts/AssetReader.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "_Varno/CoinFX/Scripts/MinMaxInt.h"
#include "platform/io/JsonReader.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace Varno::DataScripts {

using nlohmann::json;

AssetReader::AssetReader(std::string file, const json& object, std::string path)
    : AssetReader(std::move(file), object, std::move(path), std::make_shared<Counts>()) {}

// object_ only refers to the caller's JSON value, which must therefore outlive the reader.
AssetReader::AssetReader(std::string file, const json& object, std::string path,
                         std::shared_ptr<Counts> errors)
    : file_(std::move(file)), object_(object), path_(std::move(path)), errors_(std::move(errors)) {}

std::string AssetReader::FileOf(std::string_view name) { return platform::Resources::PathOf(name, "json"); }

std::optional<json> AssetReader::LoadAsset(std::string_view name) {
    auto loaded = platform::Resources::LoadJson(name);
    if (loaded) return loaded;
    // The error_code overload keeps exists from throwing on a file system error; such an error
    // counts as missing and logs nothing here.
    std::error_code ec;
    const std::string file = FileOf(name);
    // Resources already said what is wrong with the file; say what the game does about it.
    if (!file.empty() && std::filesystem::exists(file, ec))
        platform::Log::Error(file + ": cannot be used; using the code defaults for " + std::string(name));
    return std::nullopt;
}

std::string AssetReader::PathOf(std::string_view field) const {
    if (path_.empty()) return std::string(field);
    return path_ + "." + std::string(field);
}

AssetReader AssetReader::Nested(std::string_view field, const json& object) const {
    return AssetReader(file_, object, PathOf(field), errors_);
}

bool AssetReader::Has(std::string_view field) { return Raw(field) != nullptr; }

const json* AssetReader::Raw(std::string_view field) {
    // Noted before the lookup, and whatever the type, so a misshapen field gets its error but no
    // unknown-field warning as well.
    known_.emplace(field);
    auto it = object_.find(field);
    return it == object_.end() ? nullptr : &*it;
}

void AssetReader::Fail(std::string_view field, std::string_view what) {
    ++errors_->errors;
    platform::Log::Error(file_ + ": field \"" + PathOf(field) + "\" must be " + std::string(what) +
                         "; using the default");
}

void AssetReader::Error(std::string_view field, std::string_view text) {
    ++errors_->errors;
    platform::Log::Error(file_ + ": field \"" + PathOf(field) + "\" " + std::string(text));
}

void AssetReader::WarnUnknownFields() {
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!known_.contains(it.key())) {
            ++errors_->unknownFields;
            platform::Log::Warning(file_ + ": unknown field \"" + PathOf(it.key()) + "\"; ignored");
        }
}

std::optional<int64_t> AssetReader::WholeNumber(const json& v) {
    if (v.is_number_integer()) {
        // is_number_integer also holds for unsigned values, and one above the int64_t maximum,
        // such as 9223372036854775808, would turn negative in the conversion below.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        return v.get<int64_t>();
    }
    if (v.is_number_float()) {
        // 10.0 is still a whole number; 10.5 is not.
        double d = v.get<double>();
        // Below this bound, which lies under 2^53, a double holds each whole number exactly and
        // the cast cannot overflow; 1e16 is refused although the same number written as an integer
        // passes.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

namespace {
constexpr const char* kWhole = "a whole number";

bool FitsInt32(int64_t n) {
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}
}  // namespace

void AssetReader::Read(std::string_view field, bool& out) {
    const json* v = Raw(field);
    if (!v) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        Fail(field, "true or false");
}

void AssetReader::Read(std::string_view field, int32_t& out) {
    const json* v = Raw(field);
    if (!v) return;
    auto n = WholeNumber(*v);
    // 2147483648 is a whole number but does not fit, so it fails here instead of wrapping.
    if (n && FitsInt32(*n))
        out = static_cast<int32_t>(*n);
    else
        Fail(field, kWhole);
}

void AssetReader::Read(std::string_view field, float& out) {
    const json* v = Raw(field);
    if (!v) return;
    if (!v->is_number()) {
        Fail(field, "a number");
        return;
    }
    if (const auto f = platform::JsonReader::ToFloat(v->get<double>()))
        out = *f;
    else
        Fail(field, "a number no larger than a float holds (3.4028235e+38)");
}

void AssetReader::Read(std::string_view field, std::string& out) {
    const json* v = Raw(field);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        Fail(field, "a text");
}

void AssetReader::Read(std::string_view field, MinMaxInt& out) {
    const json* v = Raw(field);
    if (!v) return;
    if (!v->is_object()) {
        Fail(field, "an object with \"min\" and \"max\"");
        return;
    }
    // The bounds are read separately: {"min": 2, "max": "x"} changes min, leaves max alone and
    // logs an error for the "max" path.
    AssetReader nested = Nested(field, *v);
    nested.Read("min", out.min);
    nested.Read("max", out.max);
    nested.WarnUnknownFields();
}

void AssetReader::Read(std::string_view field, std::vector<int32_t>& out) {
    const json* v = Raw(field);
    if (!v) return;
    // Filled aside and moved only when complete: [1, 2.0, 3] replaces the default, [1, 2.5, 3]
    // leaves it whole, and an empty array is valid and empties it.
    std::vector<int32_t> list;
    bool ok = v->is_array();
    if (ok)
        for (const json& e : *v) {
            auto n = WholeNumber(e);
            if (!n || !FitsInt32(*n)) {
                ok = false;
                break;
            }
            list.push_back(static_cast<int32_t>(*n));
        }
    if (ok)
        out = std::move(list);
    else
        Fail(field, "a list of whole numbers");
}

void AssetReader::Read(std::string_view field, std::vector<std::string>& out) {
    const json* v = Raw(field);
    if (!v) return;
    std::vector<std::string> list;
    bool ok = v->is_array();
    if (ok)
        for (const json& e : *v) {
            if (!e.is_string()) {
                ok = false;
                break;
            }
            list.push_back(e.get<std::string>());
        }
    if (ok)
        out = std::move(list);
    else
        Fail(field, "a list of texts");
}

void AssetReader::Read(std::string_view field, std::vector<MinMaxInt>& out) {
    const json* v = Raw(field);
    if (!v) return;
    // ReadList makes the same check but returns nothing, so without this one a field of the wrong
    // type would replace the default with an empty list.
    if (!v->is_array()) {
        Fail(field, "a list");
        return;
    }
    std::vector<MinMaxInt> list;
    // Entries that are not objects are left out, so three entries with a number in the middle give
    // a list of two.
    ReadList(field, [&](AssetReader& r) {
        MinMaxInt m;
        r.Read("min", m.min);
        r.Read("max", m.max);
        list.push_back(m);
    });
    out = std::move(list);
}

void AssetReader::ReadList(std::string_view field, const std::function<void(AssetReader&)>& readOne) {
    const json* v = Raw(field);
    if (!v) return;
    if (!v->is_array()) {
        Fail(field, "a list");
        return;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        const std::string item = std::string(field) + "[" + std::to_string(i) + "]";
        const json& e = (*v)[i];
        if (!e.is_object()) {
            Error(item, "must be an object; entry skipped");
            continue;
        }
        AssetReader nested = Nested(item, e);
        readOne(nested);
        // readOne must have read its fields by now: a name it did not ask for is reported as
        // unknown.
        nested.WarnUnknownFields();
    }
}

}  // namespace Varno::DataScripts
