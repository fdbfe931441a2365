/*
 * Turns the text of a play script into a list of PlayAction values, or into one error that names
 * the file and line. Load reads the file and hands its text to Parse, which cuts it into lines,
 * strips comments, splits the rest into words and picks the action by the first word. ReadPlace
 * fills in the target of pointer actions, while Whole and Number accept a word only if all of it
 * is a number. Nothing is played here, so a bad line is found before the first action runs.
 */
#include "PlayScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Splits at any run of whitespace, so indentation, tabs and the carriage return of a Windows line
// ending vanish. A blank line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The end test rejects trailing characters: "12x" parses as 12 but stops before the x, so the
// result is false. Empty text and values that overflow an int fail through ec. The output may
// already be written when the result is false.
bool Whole(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan" as floats, so the isfinite test is what keeps them out of
// coordinates and waits.
bool Number(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// A pointer goes from a cell through world and screen points (floats) back to a cell (an int):
// far past the screen or the largest map the way back would not fit an int.
constexpr int kMaxCell = 1000;
// The error text for screen points in ReadPlace spells this limit out by hand, unlike the cell
// range below, so the two must change together.
constexpr float kMaxPixels = 100000;
/// The longest wait in seconds: its frames fit an int.
constexpr int kMaxWaitSeconds = 35791394;
const std::string kCellRange = std::to_string(-kMaxCell) + " to " + std::to_string(kMaxCell);

/// Reads "cell X Y", "screen X Y" or "button NAME" from words[1..]; an error text when they are not that.
std::string ReadPlace(const std::vector<std::string>& words, PlayAction& a) {
    // Needs at least one word; Parse skips empty lines before it gets here.
    const std::string& verb = words[0];
    const std::string usage =
        verb + " needs \"cell X Y\" (a level cell), \"screen X Y\" (pixels) or \"button NAME\" (a UI object)";
    // A name is a single word, since the line was split at whitespace. A button name with a space
    // makes four words and ends in the usage text.
    if (words.size() == 3 && words[1] == "button") {
        a.where = PlayAction::Where::Button;
        a.name = words[2];
        return {};
    }
    if (words.size() != 4) return usage;
    if (words[1] == "cell") {
        int x = 0, y = 0;
        if (!Whole(words[2], x) || !Whole(words[3], y) || std::abs(x) > kMaxCell || std::abs(y) > kMaxCell)
            return "a cell is two whole numbers from " + kCellRange + ", not \"" + words[2] + " " + words[3] + "\"";
        // Whole numbers up to 1000 are exact in a float, so the player's cast back to int gives
        // the same cell.
        a.where = PlayAction::Where::Cell;
        a.x = static_cast<float>(x);
        a.y = static_cast<float>(y);
        return {};
    }
    if (words[1] == "screen") {
        if (!Number(words[2], a.x) || !Number(words[3], a.y) || std::abs(a.x) > kMaxPixels ||
            std::abs(a.y) > kMaxPixels)
            return "a screen point is two numbers of pixels from -100000 to 100000, not \"" + words[2] + " " +
                   words[3] + "\"";
        a.where = PlayAction::Where::Screen;
        return {};
    }
    return usage;
}

}  // namespace

std::optional<PlayScript> PlayScript::Parse(std::string_view text, const std::string& file, std::string& error) {
    PlayScript script;
    int lineNo = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        // The last line needs no newline at its end. Empty text counts as one blank line and
        // yields a script without actions, not an error.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // A # cuts the line wherever it stands, even inside a word, so a name in a script cannot
        // contain one.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;

        PlayAction a;
        a.line = lineNo;
        std::string problem;
        const std::string& verb = words[0];
        if (verb == "press" || verb == "move") {
            a.kind = verb == "press" ? PlayAction::Kind::Press : PlayAction::Kind::Move;
            problem = ReadPlace(words, a);
        } else if (verb == "release") {
            a.kind = PlayAction::Kind::Release;
            // A bare release leaves where at its default, Pointer, and so happens at the pointer's
            // last position.
            if (words.size() > 1) problem = ReadPlace(words, a);
        } else if (verb == "wait" && words.size() >= 2 && words[1] == "for") {
            if (words.size() == 4 && words[2] == "scene") {
                a.kind = PlayAction::Kind::WaitForScene;
                a.name = words[3];
            } else if (words.size() == 3 && words[2] != "scene") {
                a.kind = PlayAction::Kind::WaitForObject;
                a.name = words[2];
            } else {
                problem = "wait for needs \"scene NAME\" or the NAME of an object";
            }
        } else if (verb == "wait") {
            // A missing or surplus word leaves the amount empty, which then fails in Whole below
            // and gets the general wait message.
            std::string amount = words.size() == 2 ? words[1] : "";
            if (amount == "idle") {
                a.kind = PlayAction::Kind::WaitIdle;
            } else if (!amount.empty() && amount.back() == 's') {
                amount.pop_back();
                a.kind = PlayAction::Kind::WaitSeconds;
                // Counted in frames, which must fit an int.
                const float frames = Number(amount, a.seconds) ? std::ceil(a.seconds * 60.0f - 1e-3f) : -1;
                // Both tests are needed: -0.01s rounds up to minus zero frames, which is not below
                // 0, so only the sign of the seconds reveals it. Text that is no number arrives as
                // -1 frames.
                if (a.seconds < 0 || frames < 0) problem = "wait takes seconds like 1.5s";
                else if (frames >= 2147483648.0f) problem = "wait takes at most " + std::to_string(kMaxWaitSeconds) + "s";
                else a.frames = static_cast<int>(frames);
            } else {
                a.kind = PlayAction::Kind::WaitFrames;
                if (!Whole(amount, a.frames) || a.frames < 0)
                    problem = "wait takes a whole number of frames (30, at most 2147483647), seconds (1.5s) or idle";
            }
        } else {
            problem = "unknown action \"" + verb + "\"; a line is press, move, release or wait";
        }
        // The first problem discards the actions read so far; the caller never gets half a script.
        if (!problem.empty()) {
            error = file + ":" + std::to_string(lineNo) + ": " + problem;
            return std::nullopt;
        }
        script.actions.push_back(a);
        if (end == text.size()) break;
    }
    return script;
}

std::optional<PlayScript> PlayScript::Load(const std::string& path, std::string& error) {
    // Binary mode leaves line endings as they are; Parse cuts at the newline and Words drops a
    // carriage return.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail state of the string stream, but its text is still an empty
    // string, which parses to an empty script.
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}
