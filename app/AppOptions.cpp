/*
 * Turns the argument list into an AppOptions value in one left-to-right pass, then checks the
 * combinations that no single option can judge alone. The first bad argument ends the pass with
 * nullopt and a one-line error; on success the error text is left untouched. The list must start
 * at the first real option, since a program name in front would be refused as unknown. When an
 * option is repeated, its last value wins.
 */
#include "AppOptions.h"

#include <charconv>
#include <filesystem>

namespace {

// Succeeds only when the number uses up the whole text, so "", "12x", " 5" and "+5" all fail, as
// does a value too large for T or a minus sign for an unsigned T. On "12x" out already holds 12,
// so callers must drop it on failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The text is a literal, so the caller frees nothing. The sizes and defaults quoted here must be
// kept in step with the initialisers in AppOptions.
const char* AppOptions::Usage() {
    return "Usage: train-puzzle [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        run N frames, then exit\n"
           "  --seed N          seed the random generator (same seed and input: same run)\n"
           "  --data-dir DIR    where progress is saved (default: $XDG_DATA_HOME/train-puzzle)\n"
           "  --assets DIR      where the authored data is (default: assets/ next to the program)\n"
           "  --log-file FILE   also write the engine log to FILE\n"
           "  --window WxH      size of the game window in pixels (default 540x960)\n"
           "  --screenshot FILE render offscreen (no display needed) and write the picture, a PNG, to FILE\n"
           "                    (the name as given) after the frames (--frames N, default 1)\n"
           "  --scene NAME      open the scene NAME: RingFill, Pathfinding or ObjectPlacement (the grid\n"
           "                    toolkit's samples)\n"
           "  --level N         play level N headless from a script and print what happened as JSON\n"
           "  --script FILE     pointer actions for --level, or with --headless for the whole app\n"
           "                    (see assets/levels/README.md)\n"
           "  --until-idle      after the script, run until no train, passenger or tween moves\n"
           "  --help            show this text\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one starting with dashes, and moves
        // the loop's own i past it. The reference a stays bound to the option, so messages still
        // name it afterwards.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty name would quietly mean the default (or nothing): a folder or file nobody asked for.
        auto named = [&](std::string& out, const char* what) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = a + " takes " + what + ", not an empty text";
            return false;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Negative counts are refused because -1 is the default that means no limit; 0 is
            // accepted.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number of frames, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            // 0 is a valid seed, so the value alone can't tell whether one was given.
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!named(o.dataDir, "a folder")) return std::nullopt;
        } else if (a == "--assets") {
            if (!named(o.assetsDir, "a folder")) return std::nullopt;
            // A folder that is not there would play a level of nothing.
            std::error_code ec;
            // With ec passed in, a failed lookup answers false instead of throwing, and ends in
            // the same message.
            if (!std::filesystem::is_directory(o.assetsDir, ec)) {
                error = "--assets names " + o.assetsDir + ", which is not a folder";
                return std::nullopt;
            }
        } else if (a == "--log-file") {
            if (!named(o.logFile, "a file")) return std::nullopt;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            constexpr int kMax = 16384;
            // "540x960" splits at index 3 into "540" and "960". The npos test has to come first: x
            // + 1 would wrap to 0 and a plain "540" would pass as 540 by 540.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth) ||
                !ParseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth < 1 || o.windowHeight < 1 ||
                o.windowWidth > kMax || o.windowHeight > kMax) {
                error = "--window takes a size such as 540x960, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!named(o.scene, "a scene name")) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!named(o.screenshot, "a file")) return std::nullopt;
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.level) || o.level < 1) {
                error = "--level takes a level number from 1, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!named(o.script, "a file")) return std::nullopt;
        } else if (a == "--until-idle") {
            o.untilIdle = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of options doesn't matter. A given level is at
    // least 1, so a negative one means --level was absent.
    if (o.untilIdle && o.level < 0) {
        error = "--until-idle plays a level: give --level N too";
        return std::nullopt;
    }
    // An empty script can only mean that the option was absent, because named refuses empty text.
    if (!o.script.empty() && o.level < 0 && !o.headless) {
        error = "--script plays without a window: give --headless (the whole app) or --level N";
        return std::nullopt;
    }
    return o;
}
