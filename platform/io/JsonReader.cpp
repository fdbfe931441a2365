#include "platform/io/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using nlohmann::detail::value_t;

/// Long tokens (a megabyte string, a thousand-digit number) must not flood the log.
std::string Shorten(std::string_view text, size_t limit = 80) {
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit)) + "…";
}

/// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string LibraryMessage(const nlohmann::detail::exception& e) {
    std::string_view text = e.what();
    if (text.starts_with("[json.exception.")) {
        const size_t end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return Shorten(text, 240);
}

/// Builds the document from the parser's events, keeping track of where it is for messages.
/// Values are numbered in document order so that a later pass can leave out the ones found too large.
template <class J>
class Builder {
public:
    using string_t = typename J::string_t;

    explicit Builder(const std::vector<size_t>& drop) : drop_(drop) {}

    bool null() { return Scalar(J(nullptr)); }
    bool boolean(bool v) { return Scalar(J(v)); }
    bool number_integer(typename J::number_integer_t v) { return Scalar(J(v)); }
    bool number_unsigned(typename J::number_unsigned_t v) { return Scalar(J(v)); }
    bool number_float(typename J::number_float_t v, const string_t&) { return Scalar(J(v)); }
    bool string(string_t& v) { return Scalar(J(std::move(v))); }
    bool binary(typename J::binary_t& v) { return Scalar(J(std::move(v))); }

    bool start_object(std::size_t) { return Open(value_t::object); }
    bool start_array(std::size_t) { return Open(value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(string_t& k) {
        Level& top = levels_.back();
        top.key = std::move(k);
        top.hasKey = true;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        field_ = Field(/*atNextValue=*/true);
        if (e.id == 406) {
            // Number overflow: the value about to be read is the one to leave out next pass.
            overflow_ = true;
            overflowEnd_ = position;
            overflowToken_ = token;
            overflowOrdinal_ = ordinal_ + 1;
            overflowMember_ = std::any_of(levels_.begin(), levels_.end(),
                                          [](const Level& l) { return l.node->is_object(); });
            return false;
        }
        error_ = LibraryMessage(e);
        return false;
    }

    J& root() { return root_; }
    bool tooDeep() const { return tooDeep_; }
    const std::string& error() const { return error_; }
    const std::string& field() const { return field_; }
    bool overflow() const { return overflow_; }
    size_t overflowEnd() const { return overflowEnd_; }
    const std::string& overflowToken() const { return overflowToken_; }
    size_t overflowOrdinal() const { return overflowOrdinal_; }
    bool overflowMember() const { return overflowMember_; }

private:
    struct Level {
        J* node;
        string_t key;
        bool hasKey = false;      // a key was read whose value is not yet complete
        bool childOpen = false;   // the last value is a container still being read
        bool dropMember = false;  // the member being read is to be left out once complete
    };

    /// Where the parser is: open containers, and the key or index of the value being read.
    std::string Field(bool atNextValue) const {
        std::string out;
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& l = levels_[i];
            const bool last = i + 1 == levels_.size();
            if (l.node->is_object()) {
                if (!l.hasKey || (!last && !l.childOpen)) break;
                if (!out.empty()) out += '.';
                out += Shorten(l.key, 40);
            } else {
                size_t index = l.node->size();
                if (l.childOpen)
                    --index;
                else if (!atNextValue || !last)
                    break;
                out += "[" + std::to_string(index) + "]";
            }
            // Paths of a document refused for depth would be 256 parts long.
            if (i >= 6 && !last) {
                out += "…";
                break;
            }
        }
        return out;
    }

    /// Puts the next value in place. A container keeps its key for messages until it closes.
    J* Slot(J&& value, bool container) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& top = levels_.back();
        if (top.node->is_object()) {
            J& slot = container ? (*top.node)[top.key] : (*top.node)[std::move(top.key)];
            slot = std::move(value);
            return &slot;
        }
        top.node->push_back(std::move(value));
        return &top.node->back();
    }

    bool Scalar(J&& value) {
        ++ordinal_;
        if (std::binary_search(drop_.begin(), drop_.end(), ordinal_)) {
            // The object member holding the number is left out once read, as if never written (so an
            // earlier value under a repeated key goes too: the last one counts). Without one, null stays.
            const auto member = std::find_if(levels_.rbegin(), levels_.rend(),
                                             [](const Level& l) { return l.node->is_object(); });
            if (member != levels_.rend() && member == levels_.rbegin()) {
                member->node->erase(member->key);
                member->hasKey = false;
                return true;
            }
            if (member != levels_.rend()) member->dropMember = true;
        }
        Slot(std::move(value), /*container=*/false);
        if (!levels_.empty()) levels_.back().hasKey = false;
        return true;
    }

    bool Open(value_t type) {
        ++ordinal_;
        if (static_cast<int>(levels_.size()) >= JsonReader::kMaxDepth) {
            tooDeep_ = true;
            field_ = Field(/*atNextValue=*/true);
            return false;
        }
        J* node = Slot(J(type), /*container=*/true);
        if (!levels_.empty()) levels_.back().childOpen = true;
        levels_.push_back(Level{node, {}});
        return true;
    }

    bool Close() {
        levels_.pop_back();
        if (!levels_.empty()) {
            Level& top = levels_.back();
            top.childOpen = false;
            top.hasKey = false;
            if (top.dropMember) {
                top.node->erase(top.key);
                top.dropMember = false;
            }
        }
        return true;
    }

    const std::vector<size_t>& drop_;
    J root_;
    std::vector<Level> levels_;
    size_t ordinal_ = 0;
    bool tooDeep_ = false;
    std::string error_;
    std::string field_;
    bool overflow_ = false;
    size_t overflowEnd_ = 0;
    std::string overflowToken_;
    size_t overflowOrdinal_ = 0;
    bool overflowMember_ = false;
};

std::string InField(const std::string& field) { return field.empty() ? "" : ", in field \"" + field + "\""; }

template <class J>
JsonReader::Result<J> ParseAs(std::string_view text) {
    JsonReader::Result<J> result;
    std::string patched;  // a copy only once a number has to be left out
    std::string_view input = text;
    std::vector<size_t> drop;
    for (;;) {
        Builder<J> builder(drop);
        bool ok = false;
        try {
            ok = J::sax_parse(input.data(), input.data() + input.size(), &builder,
                              nlohmann::detail::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/false);
        } catch (const nlohmann::json::exception& e) {
            // The parser reports through parse_error; this is only a guard against the unforeseen.
            result.error = LibraryMessage(e);
            return result;
        }
        if (ok) {
            result.document = std::move(builder.root());
            return result;
        }
        if (builder.tooDeep()) {
            result.error = "nested deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels" +
                           InField(builder.field());
            return result;
        }
        if (!builder.overflow()) {
            result.error = builder.error() + InField(builder.field());
            return result;
        }
        const std::string& token = builder.overflowToken();
        const size_t end = builder.overflowEnd();
        if (end < token.size() || end > input.size() ||
            input.substr(end - token.size(), token.size()) != token || token.size() < 4) {
            result.error = "number overflow parsing '" + Shorten(token) + "'" + InField(builder.field());
            return result;
        }
        result.dropped.push_back({builder.field(), Shorten(token), builder.overflowMember()});
        if (static_cast<int>(result.dropped.size()) > JsonReader::kMaxDropped) {
            result.error =
                "more than " + std::to_string(JsonReader::kMaxDropped) + " numbers too large to read";
            result.dropped.clear();
            return result;
        }
        // Read it as null next pass (same length, so later positions stay put).
        if (patched.empty()) patched.assign(text);
        const size_t start = end - token.size();
        patched.replace(start, token.size(), std::string("null") + std::string(token.size() - 4, ' '));
        input = patched;
        drop.insert(std::upper_bound(drop.begin(), drop.end(), builder.overflowOrdinal()),
                    builder.overflowOrdinal());
    }
}

}  // namespace

std::string JsonReader::Dropped::Describe() const {
    std::string where = field.empty() ? "the document" : "field \"" + field + "\"";
    return where + " holds " + number + ", a number too large to read";
}

JsonReader::Result<nlohmann::json> JsonReader::Parse(std::string_view text) {
    return ParseAs<nlohmann::json>(text);
}

JsonReader::Result<nlohmann::ordered_json> JsonReader::ParseOrdered(std::string_view text) {
    return ParseAs<nlohmann::ordered_json>(text);
}

std::optional<float> JsonReader::ToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Halfway between FLT_MAX and the next power of two: from there on the value rounds to infinity.
    constexpr double kOverflow = 0x1.ffffffp127;
    if (!std::isfinite(value) || std::fabs(value) >= kOverflow) return std::nullopt;
    if (std::fabs(value) > kMax)
        return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

}  // namespace platform
