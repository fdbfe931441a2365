/*
 * Formats times, numbers and names for labels, animates a counting label, waits for animations,
 * snaps directions to an axis, places objects and hashes text. Most functions work only on their
 * arguments. The two that go on after they return guard the objects they touch with a Ref:
 * TweenNumber shares its state among the tween's callbacks, and SetAnimation hands its wait to the
 * VCoroutine runner.
 */
#include "_Varno/Utilities/VHelper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <memory>

#include "_Varno/Utilities/VCoroutine.h"
#include "platform/io/Utf8.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace Varno::Utilities {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Pads with zeros up to width but never cuts: 7 at width 2 gives "07", 123 gives "123".
void AppendPadded(std::string& out, uint64_t value, size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

/// "1234.5" → "1,234.50": two decimals with US-English group separators.
std::string FormatN2(float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string text(buf);
    const size_t start = text[0] == '-' ? 1 : 0;
    const size_t point = text.find('.');
    // Steps back from the decimal point three digits at a time: "1234567.00" gets a comma at 4,
    // then at 1, giving "1,234,567.00". Counting from start keeps a comma from landing right after
    // the minus sign of "-123.00".
    for (size_t i = point; i > start + 3;) {
        i -= 3;
        text.insert(i, 1, ',');
    }
    return text;
}

}  // namespace

// Works in two passes over the pattern: the first finds the largest unit named, the second writes
// the text. 3661 seconds give "61:01" for "m:ss", where minutes carry the hour, and "1:01:01" for
// "h:mm:ss".
std::string VHelper::FormatTime(double time, std::string_view format) {
    // Whole 100 ns ticks; the limit keeps every sum below the 64-bit range.
    constexpr double kMaxSeconds = 9.0e11;
    // NaN and the infinities are shown as zero, since converting them to an integer below would be
    // undefined.
    if (!std::isfinite(time)) time = 0;
    const bool negative = time < 0;
    double seconds = std::fabs(time);
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    const auto ticks = static_cast<int64_t>(platform::Mathf::Round(seconds * static_cast<double>(kTicksPerSecond)));

    // The largest unit named in the pattern carries the whole rest.
    int64_t carry = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Escaped and quoted characters are skipped just as the writing pass does, so the m in
        // 'min' is not taken for a unit.
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
            continue;
        }
        const int64_t unit = c == 'd' ? kTicksPerDay
                             : c == 'h' ? kTicksPerHour
                             : c == 'm' ? kTicksPerMinute
                             : c == 's' ? kTicksPerSecond
                                        : 0;
        if (unit > carry) carry = unit;
    }

    std::string out;
    // A negative time that rounds to zero ticks gets no minus sign.
    if (negative && ticks != 0) out += '-';
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\\') {
            if (i + 1 < format.size()) out += format[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
            // A quote that is never closed runs to the end of the pattern.
            const size_t end = close == std::string_view::npos ? format.size() : close;
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        int64_t unit = 0, wrap = 0;
        switch (c) {
            case 'd': unit = kTicksPerDay; break;
            case 'h': unit = kTicksPerHour; wrap = 24; break;
            case 'm': unit = kTicksPerMinute; wrap = 60; break;
            case 's': unit = kTicksPerSecond; wrap = 60; break;
            case 'f': {
                // A tick is the seventh decimal of a second, so longer runs still write seven
                // digits. The division cuts instead of rounding: 1.239 seconds with "ff" has
                // 2,390,000 ticks in its fraction, divided by 100,000, which gives "23".
                const size_t digits = run > 7 ? 7 : run;
                int64_t scale = 1;
                for (size_t k = digits; k < 7; ++k) scale *= 10;
                AppendPadded(out, static_cast<uint64_t>((ticks % kTicksPerSecond) / scale), digits);
                i += run;
                continue;
            }
            default:
                out.append(run, c);
                i += run;
                continue;
        }
        int64_t value = ticks / unit;
        // Only units below the carrying one wrap: 26 hours are "26" for "hh" but "1 02" for "d
        // hh". Days have no wrap, as no larger unit exists.
        if (unit != carry && wrap != 0) value %= wrap;
        AppendPadded(out, static_cast<uint64_t>(value), run);
        i += run;
    }
    return out;
}

std::string VHelper::FormatTime(float minutes) {
    // The negated test also sends NaN here, where it ends as "0m", as negative values do. 59.9
    // gives "59m".
    if (!(minutes >= 60.0f)) {
        const int whole = minutes > 0.0f ? static_cast<int>(std::floor(minutes)) : 0;
        return std::to_string(whole) + "m";
    }
    const float h = std::floor(minutes / 60.0f);
    // The float literal is really 2147483648, one past the int32 range, so values from there on
    // are clamped before a cast that would be undefined.
    const int32_t hours = h >= 2147483647.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(h);
    if (hours >= 24) {
        // Leftover minutes are dropped: 1500 minutes are 25 hours, shown as "1d 1h", and 1440 give
        // "1d".
        const int32_t days = hours / 24;
        const int32_t rest = hours % 24;
        if (rest > 0) return std::to_string(days) + "d " + std::to_string(rest) + "h";
        return std::to_string(days) + "d";
    }
    return std::to_string(hours) + "h";
}

std::string VHelper::FormatNumber(int64_t number, std::string_view prefix) {
    // The abbreviation is chosen by size alone, so a negative number gets the same one as its
    // positive; the sign stays in the value and follows the prefix.
    const float magnitude = std::fabs(static_cast<float>(number));
    // Goes from the last entry down and stops at the first threshold reached, so Abbrevations must
    // be ordered from small to large.
    for (auto it = Abbrevations.rbegin(); it != Abbrevations.rend(); ++it) {
        const float threshold = static_cast<float>(it->first);
        if (magnitude < threshold) continue;
        // Single precision throughout, as the labels have always shown it: 1015 gives 1.02K.
        float value = static_cast<float>(number) / threshold;
        const float hundredths = value * 100.0f;
        value = platform::Mathf::Round(hundredths) / 100.0f;
        std::string text(prefix);
        // Tested after rounding, so 1999 becomes 2.00 and shows as "2K" without decimals, while
        // 1500 shows as "1.50K".
        if (value != std::floor(value)) {
            text += FormatN2(value);
        } else {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
            text += buf;
        }
        text += it->second;
        return text;
    }
    // Below the smallest threshold the number is written exactly, without passing through float.
    return std::string(prefix) + std::to_string(number);
}

platform::Sequence VHelper::TweenNumber(int64_t from, int64_t to, platform::TextBase* text, float duration,
                                        std::string_view prefix, std::function<void()> callback) {
    struct CountUp {
        int64_t value;
        platform::Ref<platform::TextBase> text;
        std::string prefix;
    };
    // The callbacks below outlive this call, so they share ownership of the state, and prefix is
    // copied out of its view.
    auto state = std::make_shared<CountUp>(CountUp{from, platform::Ref<platform::TextBase>(text), std::string(prefix)});
    platform::Sequence sequence = platform::Tweens::NewSequence();
    platform::TweenHandle count = platform::Tweens::To<int64_t>(
        [state] { return state->value; }, [state](int64_t v) { state->value = v; }, to, duration);
    count.OnUpdate([state] {
        if (auto* t = state->text.get()) t->setText(FormatNumber(state->value, state->prefix));
    });
    // Writes the exact target whatever the last update showed. The callback runs even if the label
    // is gone by then.
    count.OnComplete([state, to, callback = std::move(callback)] {
        if (auto* t = state->text.get()) t->setText(FormatNumber(to, state->prefix));
        if (callback) callback();
    });
    sequence.Append(count);
    return sequence;
}

void VHelper::SetAnimation(platform::Animator* animator, std::string_view animationName, float timeSpeed,
                           std::function<void()> onComplete) {
    if (!animator) return;
    animator->setSpeed(timeSpeed);
    platform::Log::Error(animationName);
    // An inactive or disabled animator keeps the new speed but plays nothing, and onComplete is
    // not called.
    if (!animator->isActiveAndEnabled()) return;
    platform::Log::Error(animationName);
    animator->Play(animationName);
    // The wait runs on the app-wide runner and not on the animator's own object, so the routine
    // has to notice for itself when the animator is destroyed.
    VCoroutine::Instance()->RunCoroutine(
        WaitForAnimationToEnd(platform::Ref<platform::Animator>(animator), timeSpeed, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine keeps them across its suspensions, after
// the caller's arguments are gone.
platform::Routine VHelper::WaitForAnimationToEnd(platform::Ref<platform::Animator> animator, float timeSpeed,
                                                 std::function<void()> onComplete) {
    co_await platform::NextFrame{};
    // The animator may have been destroyed while the routine was suspended, so it is tested after
    // both waits; if it is gone, onComplete is not called.
    if (!animator) co_return;
    animator->setSpeed(timeSpeed);
    // The state's length is for speed 1; at another speed it ends sooner or later than that.
    float wait = animator->GetCurrentStateInfo(0).length;
    // A 2 second state at speed 2 waits 1 second. At speed 0 or below the plain length is used,
    // which also avoids a division by zero.
    if (timeSpeed > 0) wait /= timeSpeed;
    co_await platform::WaitForSeconds(wait);
    if (!animator) co_return;
    if (onComplete) onComplete();
}

std::string VHelper::SplitWords(std::string_view name) {
    auto isWord = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    std::string out;
    out.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Puts a space before each ASCII capital that follows a word character: "ExtraTime" gives
        // "Extra Time", and "ABTest" gives "A B Test". A capital after a space gets no second one.
        if (i > 0 && c >= 'A' && c <= 'Z' && isWord(name[i - 1])) out += ' ';
        out += c;
    }
    return out;
}

std::string VHelper::FormatFeatureName(DataScripts::FeatureType type) {
    return SplitWords(DataScripts::ToString(type));
}

platform::Int2 VHelper::ClampAxis(platform::Int2 d) {
    // 64-bit magnitudes: the absolute value of the lowest int32 does not fit in 32 bits.
    const int64_t ax = std::llabs(static_cast<int64_t>(d.x));
    const int64_t ay = std::llabs(static_cast<int64_t>(d.y));
    // The x axis wins only when strictly larger: (3, -3) gives down, and so does (0, 0).
    if (ax > ay) return d.x > 0 ? platform::Int2::right() : platform::Int2::left();
    return d.y > 0 ? platform::Int2::up() : platform::Int2::down();
}

// Uses the ground plane, with z as the vertical axis of the result and y ignored; ties and zero
// resolve as in the integer overload.
platform::Int2 VHelper::ClampAxis(platform::Vec3 d) {
    if (std::fabs(d.x) > std::fabs(d.z)) return d.x > 0 ? platform::Int2::right() : platform::Int2::left();
    return d.z > 0 ? platform::Int2::up() : platform::Int2::down();
}

void VHelper::AlignObjects(std::span<const platform::Ref<platform::Collider>> objects, float spacing) {
    if (objects.empty()) return;
    // Starting at minus one spacing leaves one gap fewer than there are objects. Widths 2 and 4
    // with spacing 1 total 7, so the cursor starts at -3.5 and the centres land at -2.5 and 1.5, a
    // row centred on x = 0.
    float total = -spacing;
    for (const auto& c : objects)
        if (c) total += c->bounds().size().x + spacing;
    float cursor = -total / 2.0f;
    for (const auto& c : objects) {
        // Null entries are passed over in both loops, so they leave no gap in the row.
        if (!c) continue;
        const float w = c->bounds().size().x;
        platform::Transform& t = c->gameObject().transform();
        const platform::Vec3 p = t.position();
        t.setPosition({cursor + w / 2.0f, p.y, p.z});
        cursor += w + spacing;
    }
}

// Takes the element's position as a screen point and places it as deep as the target is far from
// the camera.
platform::Vec3 VHelper::ConvertUIToWorldPosition(const platform::Transform& target, const platform::Camera& camera,
                                                 const platform::RectTransform& uiElement) {
    const platform::Vec3 screen = uiElement.gameObject().transform().position();
    const float depth = platform::Vec3::Distance(camera.gameObject().transform().position(), target.position());
    return camera.ScreenToWorldPoint({screen.x, screen.y, depth});
}

platform::Vec3 VHelper::SampleParabola(platform::Vec3 start, platform::Vec3 end, float height, float t) {
    const platform::Vec3 p = start + (end - start) * t;
    // The lift is zero at t = 0 and t = 1 and reaches the full height at t = 0.5.
    const float lift = std::sin(t * platform::Mathf::PI) * height;
    // Nearly level paths are lifted straight along y; steeper ones are lifted at right angles to
    // the path.
    if (std::fabs(start.y - end.y) < 0.1f) return {p.x, p.y + lift, p.z};
    const platform::Vec3 travel = end - start;
    const platform::Vec3 level{travel.x, 0.0f, travel.z};
    const platform::Vec3 side = platform::Vec3::Cross(travel, level);
    platform::Vec3 up = platform::Vec3::Cross(side, travel);
    // The double cross product points downwards on a rising path: travel (1, 1, 0) gives (1, -1,
    // 0), so it is flipped to (-1, 1, 0).
    if (start.y < end.y) up = -up;
    const float length = up.magnitude();
    // Dividing by the length makes the lift independent of the distance travelled. On a purely
    // vertical path the cross products are zero, and the point stays on the straight line.
    if (length > 0.00001f) return p + up * (lift / length);
    return p;
}

int32_t VHelper::GetStableHash(std::u16string_view input) {
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. Empty input gives
    // 17, and "A" gives 17 * 31 + 65 = 592.
    uint32_t h = 17;
    for (char16_t c : input) h = h * 31u + static_cast<uint32_t>(c);
    return static_cast<int32_t>(h);
}

// Hashes the UTF-16 units of the decoded text, not its bytes, so well-formed text gives the same
// result as in the u16string_view overload.
int32_t VHelper::GetStableHash(std::string_view input) {
    uint32_t h = 17;
    auto add = [&h](uint32_t unit) { h = h * 31u + unit; };
    for (size_t i = 0; i < input.size();) {
        // A byte that starts no well-formed sequence counts as one replacement character.
        char32_t cp = 0xFFFD;
        size_t len = 1;
        platform::Utf8::Decode(input, i, cp, len);
        if (cp >= 0x10000) {
            // Code points from 0x10000 up count as two surrogate units: 0x1F600 adds 0xD83D, then
            // 0xDE00.
            add(0xD800 + ((cp - 0x10000) >> 10));
            add(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            add(cp);
        }
        i += len;
    }
    return static_cast<int32_t>(h);
}

}  // namespace Varno::Utilities
