#pragma once
#include "platform/sdl/PresentationOptions.h"

namespace platform {

class World;

/// Where the app hands a world over to be seen and heard.
class Presentation {
public:
    /// Runs the world in a window, or renders it offscreen to a screenshot (no display needed).
    /// Answers the process's exit code: 1 when there is no display or the picture is not written.
    static int Run(World& world, const PresentationOptions& options);
    /// Milliseconds since the program started.
    static double SinceStart();

private:
    static int Screenshot(World& world, const PresentationOptions& options);
};

}  // namespace platform
