#include "platform/io/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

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

    /// `keep`: how many levels of containers keep their contents; those below are read and checked,
    /// and left empty.
    Builder(const std::vector<size_t>& drop, size_t keep) : keep_(keep), drop_(drop) {}

    // Values are made only where they are kept: a string not kept costs no allocation.
    bool null() {
        return Scalar([] { return J(nullptr); });
    }
    bool boolean(bool v) {
        return Scalar([v] { return J(v); });
    }
    bool number_integer(typename J::number_integer_t v) {
        return Scalar([v] { return J(v); });
    }
    bool number_unsigned(typename J::number_unsigned_t v) {
        return Scalar([v] { return J(v); });
    }
    bool number_float(typename J::number_float_t v, const string_t&) {
        return Scalar([v] { return J(v); });
    }
    bool string(string_t& v) {
        return Scalar([&v] { return J(std::move(v)); });
    }
    bool binary(typename J::binary_t& v) {
        return Scalar([&v] { return J(std::move(v)); });
    }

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
            overflowMember_ =
                std::any_of(levels_.begin(), levels_.end(), [](const Level& l) { return l.object; });
            return false;
        }
        error_ = LibraryMessage(e);
        return false;
    }

    J& root() { return root_; }
    bool tooDeep() const { return tooDeep_; }
    std::string& error() { return error_; }
    const std::string& field() const { return field_; }
    bool overflow() const { return overflow_; }
    size_t overflowEnd() const { return overflowEnd_; }
    const std::string& overflowToken() const { return overflowToken_; }
    size_t overflowOrdinal() const { return overflowOrdinal_; }
    bool overflowMember() const { return overflowMember_; }

private:
    struct Level {
        J* node;  // null when the contents are not kept
        bool object;
        size_t count = 0;  // values read so far, for array indices in messages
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
            if (l.object) {
                if (!l.hasKey || (!last && !l.childOpen)) break;
                if (!out.empty()) out += '.';
                out += Shorten(l.key, 40);
            } else {
                size_t index = l.count;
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

    /// Puts the next value, made by `make`, in place; nowhere (and unmade) inside contents not kept.
    /// A container keeps its key for messages until it closes.
    template <class Make>
    J* Slot(Make&& make, bool container) {
        if (levels_.empty()) {
            root_ = make();
            return &root_;
        }
        Level& top = levels_.back();
        ++top.count;
        if (!top.node) return nullptr;
        if (top.object) {
            J& slot = container ? (*top.node)[top.key] : (*top.node)[std::move(top.key)];
            slot = make();
            return &slot;
        }
        top.node->push_back(make());
        return &top.node->back();
    }

    template <class Make>
    bool Scalar(Make&& make) {
        ++ordinal_;
        if (!drop_.empty() && std::binary_search(drop_.begin(), drop_.end(), ordinal_)) {
            // The object member holding the number is left out once read, as if never written (so an
            // earlier value under a repeated key goes too: the last one counts). Without one, null stays.
            const auto member =
                std::find_if(levels_.rbegin(), levels_.rend(), [](const Level& l) { return l.object; });
            if (member != levels_.rend() && member == levels_.rbegin()) {
                if (member->node) member->node->erase(member->key);
                member->hasKey = false;
                ++member->count;
                return true;
            }
            if (member != levels_.rend()) member->dropMember = true;
        }
        Slot(make, /*container=*/false);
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
        J* node = Slot([type] { return J(type); }, /*container=*/true);
        if (levels_.empty())
            levels_.reserve(8);
        else
            levels_.back().childOpen = true;
        if (levels_.size() >= keep_) node = nullptr;
        // A flat document's members in one allocation (an ordered object is a vector).
        if constexpr (std::is_same_v<J, nlohmann::ordered_json>)
            if (keep_ == 1 && levels_.empty() && type == value_t::object)
                node->template get_ptr<typename J::object_t*>()->reserve(16);
        levels_.push_back(Level{node, type == value_t::object, 0, {}});
        return true;
    }

    bool Close() {
        levels_.pop_back();
        if (!levels_.empty()) {
            Level& top = levels_.back();
            top.childOpen = false;
            top.hasKey = false;
            if (top.dropMember) {
                if (top.node) top.node->erase(top.key);
                top.dropMember = false;
            }
        }
        return true;
    }

    size_t keep_;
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

/// `keep`: levels whose contents are kept; `readOn`: leave out numbers too large and read on, rather
/// than refuse the text at the first.
template <class J>
JsonReader::Result<J> ParseAs(std::string_view text, size_t keep, bool readOn) {
    JsonReader::Result<J> result;
    std::string patched;  // a copy only once a number has to be left out
    std::string_view input = text;
    std::vector<size_t> drop;
    // Once a number too large turns up, the passes that look for the next ones build nothing; one
    // last pass builds the document.
    bool finding = false;
    for (;;) {
        Builder<J> builder(drop, finding ? 0 : keep);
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
        if (ok && finding) {
            finding = false;
            continue;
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
            result.error = std::move(builder.error()) + InField(builder.field());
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
        if (!readOn) {
            result.error = result.dropped.front().Describe();
            return result;
        }
        if (static_cast<int>(result.dropped.size()) > JsonReader::kMaxDropped) {
            result.error =
                "more than " + std::to_string(JsonReader::kMaxDropped) + " numbers too large to read";
            result.dropped.clear();
            return result;
        }
        // Read it as null next pass (same length, so later positions stay put).
        if (patched.empty()) patched.assign(text);
        const size_t start = end - token.size();
        patched.replace(start, 4, "null");
        std::fill(patched.begin() + static_cast<std::ptrdiff_t>(start + 4),
                  patched.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        input = patched;
        finding = true;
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
    return ParseAs<nlohmann::json>(text, kMaxDepth, /*readOn=*/true);
}

JsonReader::Result<nlohmann::ordered_json> JsonReader::ParseOrdered(std::string_view text) {
    return ParseAs<nlohmann::ordered_json>(text, kMaxDepth, /*readOn=*/true);
}

JsonReader::Result<nlohmann::ordered_json> JsonReader::ParseTopLevel(std::string_view text) {
    return ParseAs<nlohmann::ordered_json>(text, 1, /*readOn=*/false);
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
