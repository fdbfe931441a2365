/*
 * Translates SDL events into Input calls. Feed switches on the event's type, converts its position
 * to engine pixels and injects the result. Mouse points go through ToEngine, which needs both
 * sizes from SetSizes; touches need only the pixel size. Until SetSizes is called each size is 1,
 * so it has to come before the first positioned event and again after a resize. Feed also answers
 * true for input it recognises but drops.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/input/Input.h"

namespace platform {
namespace {

std::optional<Key> KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        // Android's back button acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_r: return Key::R;
        default: return std::nullopt;
    }
}

}  // namespace

void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // A size of zero or less becomes 1, so the divisions in ToEngine stay finite.
    windowW_ = windowWidth > 0 ? windowWidth : 1;
    windowH_ = windowHeight > 0 ? windowHeight : 1;
    pixelW_ = pixelWidth > 0 ? pixelWidth : 1;
    pixelH_ = pixelHeight > 0 ? pixelHeight : 1;
}

Vec2 SdlInput::ToEngine(float windowX, float windowY) const {
    float sx = static_cast<float>(pixelW_) / static_cast<float>(windowW_);
    float sy = static_cast<float>(pixelH_) / static_cast<float>(windowH_);
    // In a window 100 units high drawn at 200 pixels, row 0 gives 200 - 0.5 * 2 = 199, near the
    // top, and row 99 gives 1.
    return {(windowX + 0.5f) * sx, static_cast<float>(pixelH_) - (windowY + 0.5f) * sy};
}

bool SdlInput::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::InjectMouseMove(ToEngine(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // Buttons other than left and right count as input but inject nothing.
            MouseButton b;
            if (e.button.button == SDL_BUTTON_LEFT)
                b = MouseButton::Left;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                b = MouseButton::Right;
            else
                return true;
            Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                     ToEngine(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (!Input::touchscreen()) Input::SetTouchscreenEnabled(true);
            // Finger points are fractions of the window.
            Vec2 at{e.tfinger.x * static_cast<float>(pixelW_), (1.0f - e.tfinger.y) * static_cast<float>(pixelH_)};
            if (e.type == SDL_FINGERDOWN) {
                // Further fingers are ignored while one is held; their moves and lifts fail the id
                // check below.
                if (primary_) return true;
                primary_ = e.tfinger.fingerId;
                Input::InjectTouch(true, at);
            } else if (primary_ && *primary_ == e.tfinger.fingerId) {
                if (e.type == SDL_FINGERMOTION) {
                    Input::InjectTouchMove(at);
                } else {
                    Input::InjectTouch(false, at);
                    // The next finger to go down becomes the primary one; a finger already resting
                    // on the screen does not take over.
                    primary_.reset();
                }
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped, so one press gives one down and one up.
            if (e.key.repeat) return true;
            if (auto k = KeyOf(e.key.keysym.sym)) Input::InjectKey(*k, e.type == SDL_KEYDOWN);
            return true;
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace platform
