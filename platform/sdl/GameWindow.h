#pragma once
#include <SDL.h>

#include <string>

namespace platform {

class World;

/// The game's window: resizable, drawn without vertical sync and paced to the world's target
/// frame rate (60 when the game sets none). The engine's screen, and with it every camera's pixel
/// size, follows the window. F11 toggles fullscreen; Escape (unless a text field is being edited)
/// or closing the window quits, and the world's quit notice reaches every component. Minimised,
/// without focus or sent to the background, the world gets the pause notice (its components save
/// on it); back from all of them, the resume notice.
class GameWindow {
public:
    static constexpr int kDefaultFrameRate = 60;

    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Opens the window; false, with error set to one line, when there is no display.
    bool Open(int width, int height, std::string& error);
    /// Runs the current world until the player quits, or for frames frames when that is not -1.
    void Run(World& world, int frames);

private:
    void ToggleFullscreen();
    /// Sends the pause or resume notice when an event changes whether the game is out of sight.
    void FollowPause(const SDL_Event& e, World& world);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool video_ = false;
    bool minimised_ = false, unfocused_ = false, background_ = false, paused_ = false;
};

}  // namespace platform
