#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One line of a play script.
struct PlayAction {
    /// WaitForScene: until the named scene is the active one; WaitForObject: until an active
    /// object of that name is there (a control also taking presses).
    enum class Kind { Press, Move, Release, WaitFrames, WaitSeconds, WaitIdle, WaitForScene, WaitForObject };
    /// Where a pointer action happens: a level cell's centre, a screen point in pixels, the centre
    /// of a UI object found by name (a button), or (release only) wherever the pointer is.
    enum class Where { Pointer, Cell, Screen, Button };

    Kind kind = Kind::WaitFrames;
    Where where = Where::Pointer;
    float x = 0, y = 0;
    /// Frames to wait (for `wait Ns` too: the seconds' frames, rounded up).
    int frames = 0;
    float seconds = 0;
    /// The button, scene or object named.
    std::string name;
    /// 1-based line in the script file.
    int line = 0;

    bool operator==(const PlayAction&) const = default;
};

/// A script of pointer actions for a scripted play of a level (assets/levels/README.md describes
/// it): one action a line, `#` starts a comment.
///
///     press cell 1 1      # at the centre of level cell (1, 1)
///     move cell 1 3
///     release
///     wait 1.5s           # or: wait 90 (frames), or: wait idle (until nothing moves)
///     wait for BtnNextLevel
///     press button BtnNextLevel
class PlayScript {
public:
    /// None on the first bad line, with error = "<file>:<line>: <what is wrong>".
    static std::optional<PlayScript> Parse(std::string_view text, const std::string& file, std::string& error);
    /// Reads the file; a file that cannot be read is an error naming it.
    static std::optional<PlayScript> Load(const std::string& path, std::string& error);

    std::vector<PlayAction> actions;
};
