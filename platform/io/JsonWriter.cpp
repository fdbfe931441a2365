/*
 * Appends JSON text to one string as the caller names each value, building no tree in between.
 * Each value method first calls BeforeValue, which settles the comma, and then adds its own text;
 * Key settles the comma itself and sets afterKey_ so the value behind it adds none. stack_ holds
 * one level per open object or array, so every Begin call needs its matching End call. WriteJson
 * walks a parsed document through these same methods, so both routes share the number and string
 * rules of AppendReal and AppendEscaped.
 */
#include "platform/io/JsonWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// Python's repr rule: plain digits for 1e-4 <= |x| < 1e16, an exponent outside that.
template <typename T>
void AppendReal(std::string& out, T value) {
    // JSON has no spelling for NaN or infinity. Leaving here also means the parsing below can
    // count on digits and an 'e'.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[64];
    // Without a precision, to_chars gives the fewest digits that read back to the same T, so 0.1f
    // stays short only while T is float. 1500.0 comes out as "1.5e+03", and the rest of the
    // function rearranges that text.
    auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(sci.ptr - buf));
    const size_t e = text.find('e');
    int exponent = 0;
    const std::string_view expText = text.substr(e + 1);
    // from_chars takes a leading '-' but not a '+', so the plus has to be stepped over.
    const size_t skip = expText.front() == '+' ? 1 : 0;
    std::from_chars(expText.data() + skip, expText.data() + expText.size(), exponent);

    if (exponent >= -4 && exponent < 16) {
        // Placed by hand: to_chars' fixed form spells out every digit of a large float's exact value.
        std::string_view mantissa = text.substr(0, e);
        // The sign goes out first, so that zeros added below land behind it: "-5e-01" becomes
        // "-0.5".
        if (mantissa.front() == '-') {
            out += '-';
            mantissa.remove_prefix(1);
        }
        std::string digits;
        for (char c : mantissa)
            if (c != '.') digits += c;
        // 0.00015 is "1.5e-04": three zeros follow the point, then the digits "15".
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
            return;
        }
        // Digits before the point. For 1500.0 that is 4, so "15" is padded to "1500" and gets
        // ".0"; for 12.5 it is 2, so "125" splits into "12.5". Zero has exponent 0 and gives
        // "0.0".
        const auto whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
            out += ".0";
        } else {
            out.append(digits, 0, whole);
            out += '.';
            out.append(digits, whole);
        }
        return;
    }
    // The exponent form keeps to_chars' text, sign included, and only adds a missing point: 1e16
    // becomes "1.0e+16", while "1.5e+20" stays as it is.
    const std::string_view mantissa = text.substr(0, e);
    out += mantissa;
    if (mantissa.find('.') == std::string_view::npos) out += ".0";
    out += text.substr(e);
}

// Writes the quoted string in one pass. ASCII is escaped byte by byte; anything from 0x80 up must
// start a whole UTF-8 sequence, which is copied unchanged.
void AppendEscaped(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += kHex[c >> 4];
                        out += kHex[c & 0xF];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // Well-formed UTF-8 only (no overlongs, no surrogates, nothing past U+10FFFF).
        size_t len = 0;
        // Bounds for the second byte only; later bytes may be anything in 80..BF. The narrower
        // cases reject sequences whose lead byte is fine by itself: E0 80 would be overlong, ED A0
        // a surrogate, F4 90 past U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        // A length of 0 means the byte cannot start a sequence. The second test rejects a sequence
        // cut off by the end of the text before the loop reads past it.
        bool valid = len != 0 && i + len <= n;
        for (size_t k = 1; valid && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            valid = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
        }
        if (valid) {
            out.append(s.data() + i, len);
            i += len;
        } else {
            // One U+FFFD per rejected byte, moving on by a single byte so that nothing readable
            // behind it is swallowed: C3 28 gives U+FFFD and then '('.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    out += '"';
}

}  // namespace

// Must run before a value's own text is appended, and exactly once per value, because it uses up
// afterKey_ and marks the container as no longer empty.
void JsonWriter::BeforeValue() {
    // Our documents are a few hundred bytes: one allocation instead of a run of doublings.
    if (out_.empty()) {
        out_.reserve(256);
        stack_.reserve(8);
    }
    // Key has already written the comma and the colon for this value.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    assert((stack_.empty() || !stack_.back().object) && "a value in an object needs a Key first");
    // A top-level value has no container and so no comma. In an array the first value only clears
    // the flag and the later ones write ',', which gives [1,2].
    if (!stack_.empty()) {
        if (!stack_.back().empty) out_ += ',';
        stack_.back().empty = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    // Pushed after BeforeValue, which has to see the parent level to place the comma in front of
    // this object.
    stack_.push_back({true, true});
    return *this;
}

// Nothing needs updating in the parent: it was marked non-empty when this object began, so its
// next member gets a comma.
JsonWriter& JsonWriter::EndObject() {
    assert(!stack_.empty() && stack_.back().object && !afterKey_);
    if (!stack_.empty()) stack_.pop_back();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    stack_.push_back({false, true});
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    assert(!stack_.empty() && !stack_.back().object);
    if (!stack_.empty()) stack_.pop_back();
    out_ += ']';
    return *this;
}

// Writes the comma between members, so BeforeValue must not. A second Key before a value trips the
// assert.
JsonWriter& JsonWriter::Key(std::string_view key) {
    assert(!stack_.empty() && stack_.back().object && !afterKey_);
    if (!stack_.empty()) {
        if (!stack_.back().empty) out_ += ',';
        stack_.back().empty = false;
    }
    AppendEscaped(out_, key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit values, signed or unsigned, take 20 characters, so to_chars always has
    // room and its error code need not be looked at.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
    return *this;
}

JsonWriter& JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
    return *this;
}

JsonWriter& JsonWriter::Float(float value) {
    BeforeValue();
    AppendReal(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    BeforeValue();
    AppendReal(out_, value);
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendEscaped(out_, value);
    return *this;
}

// Recurses once per nesting level, so the stack it needs grows with the depth of the document.
template <typename J>
void JsonWriter::WriteJson(const J& value) {
    using nlohmann::detail::value_t;
    switch (value.type()) {
        case value_t::null:
        case value_t::discarded: Null(); break;
        case value_t::boolean: Bool(value.template get<bool>()); break;
        case value_t::number_integer: Int(value.template get<std::int64_t>()); break;
        // Kept apart from the signed case so that values above the int64 range, such as
        // 18446744073709551615, come out unchanged.
        case value_t::number_unsigned: UInt(value.template get<std::uint64_t>()); break;
        case value_t::number_float: {
            // Floats are held as double; one that is exactly a float gets the float's short digits.
            const double d = value.template get<double>();
            // 0.1f held as a double is 0.10000000149011612; it survives the round trip through
            // float and is written as "0.1". A double with more precision than a float fails the
            // comparison and keeps its own digits.
            const float f = static_cast<float>(d);
            if (std::isfinite(d) && static_cast<double>(f) == d) Float(f);
            else Double(d);
            break;
        }
        case value_t::string: String(value.template get_ref<const typename J::string_t&>()); break;
        case value_t::array:
            BeginArray();
            for (const auto& item : value) WriteJson(item);
            EndArray();
            break;
        case value_t::object:
            BeginObject();
            // Members come in the document's own iteration order: sorted by key for json, as
            // inserted for ordered_json.
            for (auto it = value.begin(); it != value.end(); ++it) {
                Key(it.key());
                WriteJson(it.value());
            }
            EndObject();
            break;
        // JSON text has no binary type, so the bytes become a list of numbers from 0 to 255; a
        // subtype, if there is one, is not written.
        case value_t::binary:
            BeginArray();
            for (auto byte : value.get_binary()) Int(byte);
            EndArray();
            break;
    }
}

JsonWriter& JsonWriter::Json(const nlohmann::ordered_json& value) {
    WriteJson(value);
    return *this;
}

JsonWriter& JsonWriter::Json(const nlohmann::json& value) {
    WriteJson(value);
    return *this;
}

// The levels must go with the text: one left open would put a comma in front of the next
// document's first value.
void JsonWriter::Clear() {
    out_.clear();
    stack_.clear();
    afterKey_ = false;
}

std::string JsonWriter::Dump(const nlohmann::ordered_json& value) {
    JsonWriter w;
    w.Json(value);
    // out_ is a member, so without the move it would be copied; w ends here and has no more use
    // for it.
    return std::move(w.out_);
}

std::string JsonWriter::Dump(const nlohmann::json& value) {
    JsonWriter w;
    w.Json(value);
    return std::move(w.out_);
}

// Gives the same digits as Float() without a writer; NaN and infinities give the text "null".
std::string JsonWriter::FloatText(float value) {
    std::string out;
    AppendReal(out, value);
    return out;
}

std::string JsonWriter::DoubleText(double value) {
    std::string out;
    AppendReal(out, value);
    return out;
}

}  // namespace platform
