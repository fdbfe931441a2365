#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "_Varno/DataScripts/EnumTable.h"
#include "_Varno/DataScripts/FeatureType.h"
#include "platform/math/Int2.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/math/Vec3.h"

namespace platform {
class Animator;
class Camera;
class Collider;
class RectTransform;
class TextBase;
class Transform;
}  // namespace platform

namespace Varno::Utilities {

/// Static helpers: label formatting, grid-axis snapping, random choice and shuffles (all on the
/// shared platform::Random), and a few geometry helpers.
///
/// Enumeration helpers take the enumeration's member table (the `k...Names` arrays of EnumEntry
/// written next to each enumeration), in declaration order.
class VHelper {
public:
    VHelper() = delete;

    /// Magnitude suffixes by threshold, ascending.
    static constexpr std::array<std::pair<int64_t, std::string_view>, 6> Abbrevations{{
        {1'000, "K"},
        {1'000'000, "M"},
        {1'000'000'000, "B"},
        {1'000'000'000'000, "T"},
        {1'000'000'000'000'000, "AA"},
        {1'000'000'000'000'000'000, "AB"},
    }};
    /// The eight neighbour offsets, sides first. Offered to callers; nothing here reads it.
    static constexpr std::array<platform::Int2, 8> NeighborDirs{{
        {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1},
    }};

    // ---- Formatting ----

    /// `time` seconds written with a duration pattern:
    ///   d dd …      days
    ///   h hh        hours
    ///   m mm        minutes
    ///   s ss        seconds
    ///   f … fffffff fraction of a second, 1 to 7 digits, cut rather than rounded
    /// A run of one letter pads its number with zeros to the run's length. The largest of d, h, m, s
    /// in the pattern carries the whole rest ("mm:ss" of 3725 s is "62:05"; "h:mm:ss" is "1:02:05");
    /// the smaller ones are the usual 0–23 / 0–59 parts. 'text' or "text" is copied as it is, \x
    /// copies x, and every other character (":", ".", " ", other letters) is copied as it is.
    /// A negative time writes "-" before the pattern of its size. The time is first rounded to
    /// whole 100 ns (halves to even); a time that is not finite counts as 0, and one beyond about
    /// 29 000 years is held there.
    static std::string FormatTime(double time, std::string_view format);
    static std::string FormatTime(float time, std::string_view format) {
        return FormatTime(static_cast<double>(time), format);
    }
    /// A short text for a duration in minutes: "{0}m" under an hour (whole minutes, cut; 0 for a
    /// negative or not-a-number duration), "{0}h" under a day (whole hours), else "{0}d" or
    /// "{0}d {1}h".
    static std::string FormatTime(float minutes);
    /// A compact count after `prefix`: 999 → "999", 1500 → "1.50K", 999999 → "1000K".
    /// Worked in single precision, two decimals in US-English form when there is a fraction.
    static std::string FormatNumber(int64_t number, std::string_view prefix = "");
    /// A sequence that counts `text` from `from` to `to` over `duration` seconds (default ease),
    /// writing FormatNumber(value, prefix) on every step and FormatNumber(to, prefix) at the end,
    /// then calling `callback`. The sequence is not aimed at the label: a label destroyed meanwhile
    /// is skipped and the callback still runs. Hold the sequence to stop it.
    static platform::Sequence TweenNumber(int64_t from, int64_t to, platform::TextBase* text, float duration,
                                          std::string_view prefix = "", std::function<void()> callback = nullptr);
    /// The feature's name split into words: IcePassenger → "Ice Passenger".
    static std::string FormatFeatureName(DataScripts::FeatureType type);

    // ---- Grid and geometry ----

    /// The unit grid step of the dominant axis; a tie, and the zero vector, go to the vertical
    /// axis: (3, 3) → up, (0, 0) → down.
    static platform::Int2 ClampAxis(platform::Int2 d);
    /// The same on a world direction's (x, z); y is ignored.
    static platform::Int2 ClampAxis(platform::Vec3 d);
    /// Lines the colliders' objects up along world X, centred on 0, `spacing` apart, each pivot at
    /// the centre of a slot as wide as its bounds; y and z stay. Missing entries take no slot.
    static void AlignObjects(std::span<const platform::Ref<platform::Collider>> objects, float spacing);
    /// The world point under a UI element (an overlay canvas: its world x, y are screen pixels) at
    /// the distance from the camera to `target`.
    static platform::Vec3 ConvertUIToWorldPosition(const platform::Transform& target, const platform::Camera& camera,
                                                   const platform::RectTransform& uiElement);
    /// The point at `t` on a half-sine arc of `height` from `start` to `end`, lifted at right angles
    /// to the chord in its vertical plane (straight up when start and end are level).
    static platform::Vec3 SampleParabola(platform::Vec3 start, platform::Vec3 end, float height, float t);
    /// h = 17, then h = h × 31 + c for every UTF-16 code unit, wrapping in 32 bits. The text is
    /// UTF-8; a byte that is not part of valid UTF-8 counts as U+FFFD.
    static int32_t GetStableHash(std::string_view input);
    static int32_t GetStableHash(std::u16string_view input);

    // ---- Animation ----

    /// Sets the animator's speed, plays the state and calls `onComplete` once the state has run its
    /// length at that speed (on the game clock, hosted by VCoroutine so it outlives scenes). The
    /// name goes to the error log, as it always has (twice when the state plays). An animator
    /// that is missing, inactive or disabled plays nothing and never calls back; nor does one
    /// destroyed before the wait ends.
    static void SetAnimation(platform::Animator* animator, std::string_view animationName, float timeSpeed,
                             std::function<void()> onComplete = nullptr);

    // ---- Random choice ----

    /// A uniformly drawn element. Empty input is a caller's mistake: logged, answers T{}.
    template <class T>
    static T RandomValue(std::span<const T> items) {
        if (items.empty()) {
            platform::Log::Error("VHelper.RandomValue: no items to choose from");
            return T{};
        }
        return items[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    static T RandomValue(const std::vector<T>& items) {
        return RandomValue(std::span<const T>(items));
    }
    /// A uniformly drawn member of the enumeration.
    template <class E, std::size_t N>
    static E RandomValue(const std::array<DataScripts::EnumEntry<E>, N>& members) {
        return RandomValue(std::span<const E>(Values(members)));
    }
    /// A uniformly drawn member not among `exclusions`.
    /// Throws std::logic_error("No valid enum values to choose from.") when none is left.
    template <class E, std::size_t N>
    static E RandomValueExcluding(const std::array<DataScripts::EnumEntry<E>, N>& members,
                                  std::span<const E> exclusions) {
        std::vector<E> left;
        for (const auto& m : members) {
            bool excluded = false;
            for (E x : exclusions) excluded = excluded || x == m.value;
            if (!excluded) left.push_back(m.value);
        }
        if (left.empty()) throw std::logic_error("No valid enum values to choose from.");
        return RandomValue(std::span<const E>(left));
    }
    /// Every member except `exclude`, in declaration order.
    template <class E, std::size_t N>
    static std::vector<E> EnumValuesExcluding(const std::array<DataScripts::EnumEntry<E>, N>& members, E exclude) {
        std::vector<E> out;
        for (const auto& m : members)
            if (m.value != exclude) out.push_back(m.value);
        return out;
    }
    template <class E, std::size_t N>
    static std::vector<E> GetEnumValues(const std::array<DataScripts::EnumEntry<E>, N>& members, E exclude) {
        return EnumValuesExcluding(members, exclude);
    }
    /// Up to `count` distinct members other than `exclude`, in drawing order (none for count <= 0).
    template <class E, std::size_t N>
    static std::vector<E> RandomEnumValues(const std::array<DataScripts::EnumEntry<E>, N>& members, E exclude,
                                           int count) {
        const std::vector<E> candidates = DistinctValues(EnumValuesExcluding(members, exclude));
        const std::size_t target = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), candidates.size());
        std::vector<E> out;
        while (out.size() < target) {
            const E pick = RandomValue(std::span<const E>(candidates));
            bool held = false;
            for (E e : out) held = held || e == pick;
            if (!held) out.push_back(pick);
        }
        return out;
    }
    /// `count` members other than `exclude`, repeats allowed; never more than there are candidates.
    template <class E, std::size_t N>
    static std::vector<E> RandomEnumValuesNoUnique(const std::array<DataScripts::EnumEntry<E>, N>& members,
                                                   E exclude, int count) {
        const std::vector<E> candidates = EnumValuesExcluding(members, exclude);
        const std::size_t target = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), candidates.size());
        std::vector<E> out;
        while (out.size() < target) out.push_back(RandomValue(std::span<const E>(candidates)));
        return out;
    }

    // ---- Shuffles ----

    /// Shuffles a rows × columns array stored row by row, in place: every cell (i, j) with i and j
    /// from 1 up swaps with a drawn cell (r, c); row 0 and column 0 move only as drawn partners,
    /// so one row or one column stays as it is. Nothing happens when the sizes do not match.
    template <class T>
    static void Shuffle(std::span<T> cells, int rows, int columns) {
        if (rows < 1 || columns < 1 || cells.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns))
            return;
        for (int i = rows - 1; i >= 1; --i) {
            for (int j = columns - 1; j >= 1; --j) {
                const int r = platform::Random::Range(0, rows);
                const int c = platform::Random::Range(0, columns);
                using std::swap;
                swap(cells[static_cast<std::size_t>(i * columns + j)], cells[static_cast<std::size_t>(r * columns + c)]);
            }
        }
    }
    /// The same over rows of equal length; ragged rows are left as they are.
    template <class T>
    static void Shuffle(std::vector<std::vector<T>>& array) {
        const int rows = static_cast<int>(array.size());
        if (rows == 0) return;
        const int columns = static_cast<int>(array[0].size());
        for (const auto& row : array)
            if (static_cast<int>(row.size()) != columns) return;
        for (int i = rows - 1; i >= 1; --i) {
            for (int j = columns - 1; j >= 1; --j) {
                const int r = platform::Random::Range(0, rows);
                const int c = platform::Random::Range(0, columns);
                using std::swap;
                swap(array[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                     array[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            }
        }
    }
    /// Shuffles input[from…] in place (each i swaps with a draw from [i, count)); the elements before
    /// `from` stay. A negative `from` counts as 0.
    template <class T>
    static void Shuffle(std::vector<T>& input, int from) {
        const int count = static_cast<int>(input.size());
        for (int i = from < 0 ? 0 : from; i < count; ++i) {
            const int r = platform::Random::Range(i, count);
            using std::swap;
            swap(input[static_cast<std::size_t>(i)], input[static_cast<std::size_t>(r)]);
        }
    }

private:
    /// One frame, then the current state's length (divided by a positive speed), then the callback.
    static platform::Routine WaitForAnimationToEnd(platform::Ref<platform::Animator> animator, float timeSpeed,
                                                   std::function<void()> onComplete);

    template <class E, std::size_t N>
    static std::vector<E> Values(const std::array<DataScripts::EnumEntry<E>, N>& members) {
        std::vector<E> out;
        out.reserve(N);
        for (const auto& m : members) out.push_back(m.value);
        return out;
    }
    /// Members that share a value count once, so a distinct draw can always finish.
    template <class E>
    static std::vector<E> DistinctValues(const std::vector<E>& values) {
        std::vector<E> out;
        for (E v : values) {
            bool held = false;
            for (E e : out) held = held || e == v;
            if (!held) out.push_back(v);
        }
        return out;
    }
    /// A space before every capital that follows a letter, digit or underscore.
    static std::string SplitWords(std::string_view name);
};

}  // namespace Varno::Utilities
