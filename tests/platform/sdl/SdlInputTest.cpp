/*
 * Feeds hand-built SDL events to SdlInput and checks what Input reports after the next frame. The
 * tests share one order: Feed the events, Step so that the frame takes them up, then read Input.
 * Two tests join input to the picture: they render, look for a coloured object's first pixel and
 * click just inside it, so drawing and clicking have to agree on where things are. SDL counts rows
 * from the top and the engine from the bottom, and the sizes given to SetSizes are what the
 * conversion works from.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/sdl/PaintFixture.h"
#include "platform/sdl/SdlInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

using testing::PaintFixture;

// SDL_Event is a union, so the position has to go into the member that belongs to the type: motion
// and button events lay out their fields differently. The which value tells a real mouse from
// SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// Here x and y are fractions of the window from 0 to 1, with y growing downwards, not pixels as in
// Mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The repeat flag marks the further key-down events that a held key keeps sending.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public PaintFixture {
protected:
    void SetUp() override {
        PaintFixture::SetUp();
        Resize(200, 100);
        // These sizes must match the Resize above: only then is a pixel found in the picture also
        // the window position to click.
        input_.SetSizes(200, 100, 200, 100);
    }
    /// The first pixel (column, row from the top) of the picture in this colour.
    std::optional<std::pair<int, int>> Find(Pixel colour) {
        // Rows are scanned from the top and each from the left, so for an upright rectangle the
        // first match is its top-left corner. The comparison is exact: a blended edge pixel does
        // not count.
        for (int y = 0; y < target().height(); ++y)
            for (int x = 0; x < target().width(); ++x)
                if (At(x, y) == colour) return std::make_pair(x, y);
        return std::nullopt;
    }
    void Click(int x, int y) {
        // Press and release go into separate frames, so each is seen as a change of its own. No
        // motion event is needed, since button events carry the position, and the mouse is still
        // at that point after the call.
        input_.Feed(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        Step();
        input_.Feed(Mouse(SDL_MOUSEBUTTONUP, x, y));
        Step();
    }

    SdlInput input_;
};

TEST_F(SdlInputTest, WindowRowsFlipOnceToTheEnginesBottomUpPixels) {
    struct Case {
        int windowW, windowH, pixelW, pixelH, x, y;
        // The expected point is the centre of the window pixel, scaled and then flipped. In the
        // doubled case x is 10.5 * 2 = 21 and y is 100 - 20.5 * 2 = 59.
        Vec2 engine;
    } cases[] = {
        {200, 100, 200, 100, 0, 0, {0.5f, 99.5f}},     // top-left pixel
        {200, 100, 200, 100, 199, 99, {199.5f, 0.5f}},  // bottom-right pixel
        {200, 100, 200, 100, 10, 20, {10.5f, 79.5f}},
        {100, 50, 200, 100, 10, 20, {21, 59}},  // drawn at twice the window's units
    };
    for (const Case& c : cases) {
        input_.SetSizes(c.windowW, c.windowH, c.pixelW, c.pixelH);
        EXPECT_TRUE(input_.Feed(Mouse(SDL_MOUSEMOTION, c.x, c.y)));
        Step();
        EXPECT_FLOAT_EQ(Input::mouse()->position().x, c.engine.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(Input::mouse()->position().y, c.engine.y) << c.x << "," << c.y;
    }
}

TEST_F(SdlInputTest, AClickWhereAButtonIsDrawnClicksIt) {
    auto* canvas = Make("Canvas")->AddComponent<Canvas>();
    GameObject* o = Make("Play", &canvas->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSize({40, 20});
    // The centre lands at x 100 + 50 = 150 and row 50 - 25 = 25; half the size to each side gives
    // the edges checked below.
    rt->setAnchoredPosition(Vec2{50, 25});  // right of and above the centre
    o->AddComponent<Image>()->setColor(Color::green());
    int clicks = 0;
    o->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Render();
    auto at = Find(Bytes(Color::green()));
    ASSERT_TRUE(at) << "the button is drawn";
    // Where it shows: x 130 … 170, rows 15 … 35 counted from the top.
    EXPECT_NEAR(at->first, 130, 1);
    EXPECT_NEAR(at->second, 15, 1);
    Click(at->first + 5, at->second + 5);
    EXPECT_EQ(clicks, 1);
    // The click lands near row 80, far outside rows 15 to 35. A missing or doubled flip would make
    // this click count instead of the first.
    Click(at->first + 5, 100 - (at->second + 5));  // the same row counted from the bottom misses
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, AClickWhereATrainIsDrawnRaysIntoItsCell) {
    Camera* cam = TopDownCamera(5);
    auto* head = Thing("Head", Shape::Box({1, 0.5f, 1}), {3, 0.25f, 2}, Color::red());
    // The collider repeats the size of the drawn box, so a ray through a red pixel has something
    // to hit.
    head->gameObject().AddComponent<BoxCollider>()->setSize({1, 0.5f, 1});
    Render();
    auto at = Find(Bytes(Color::red()));
    ASSERT_TRUE(at);
    // Half a height of 5 units over 100 rows makes 10 pixels a unit, so the box is about 10 pixels
    // wide and 4 in from its corner is near the middle.
    Click(at->first + 4, at->second + 4);
    // The mouse position already counts from the bottom, as the camera expects, so it is passed on
    // without another flip.
    Ray ray = cam->ScreenPointToRay({Input::mouse()->position().x, Input::mouse()->position().y, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &head->gameObject());
    EXPECT_NEAR(hit.point.x, 3, 0.5f);
    EXPECT_NEAR(hit.point.z, 2, 0.5f);
}

TEST_F(SdlInputTest, TheFirstFingerIsThePrimaryTouch) {
    ASSERT_EQ(Input::touchscreen(), nullptr) << "a desktop until a finger lands";
    // On a 200 × 100 screen this is x 0.25 * 200 = 50 and y (1 - 0.75) * 100 = 25.
    input_.Feed(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    input_.Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger is not the primary
    // The mouse events SDL makes up from the touch are not a mouse.
    input_.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 190, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Step();
    ASSERT_NE(Input::touchscreen(), nullptr);
    EXPECT_TRUE(Input::touchscreen()->press().pressedThisFrame);
    EXPECT_FLOAT_EQ(Input::touchscreen()->position().x, 50);
    EXPECT_FLOAT_EQ(Input::touchscreen()->position().y, 25);
    EXPECT_FALSE(Input::mouse()->leftButton().pressedThisFrame);

    input_.Feed(Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f));
    // Finger 8 lifts while finger 7 is still down, so the press must go on.
    input_.Feed(Finger(SDL_FINGERUP, 8, 0.5f, 0.5f));
    input_.Feed(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Step();
    EXPECT_TRUE(Input::touchscreen()->press().isPressed) << "only the primary's lift ends the press";
    EXPECT_FLOAT_EQ(Input::touchscreen()->position().x, 100);
    // A lift and a new landing fall into one frame: both changes must be reported, and the
    // position, 0.1 * 200 = 20, is the new finger's.
    input_.Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    input_.Feed(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f));  // the next finger down is the new primary
    Step();
    EXPECT_TRUE(Input::touchscreen()->press().releasedThisFrame);
    EXPECT_TRUE(Input::touchscreen()->press().pressedThisFrame);
    EXPECT_FLOAT_EQ(Input::touchscreen()->position().x, 20);
}

TEST_F(SdlInputTest, KeysAndTypedText) {
    input_.Feed(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    // The keypad's Enter is expected to arrive as the same Key::Enter that the main key would
    // give.
    input_.Feed(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Typed text comes as its own event in UTF-8, apart from the key presses. The é takes two
    // bytes, so the check would notice text handled byte by byte.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "né");
    input_.Feed(text);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Backspace));
    EXPECT_TRUE(Input::GetKeyDown(Key::Enter));
    EXPECT_EQ(Input::textThisFrame(), "né");
    input_.Feed(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, true));  // held: no second press
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Backspace));
    EXPECT_TRUE(Input::GetKey(Key::Backspace));
    input_.Feed(KeyEvent(SDL_KEYUP, SDLK_BACKSPACE));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Backspace));
}

}  // namespace
}  // namespace platform
