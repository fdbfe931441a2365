/*
 * Checks how injected mouse, touch, key and text events turn into per-frame state. An Inject call
 * only queues its event; Step runs a frame, which applies the queue and sets the pressed, held and
 * released flags that the tests then read. Buttons are compared as whole State values, so an
 * unexpected extra flag fails as well. Two helper readers, a component and a world system, sample
 * the left button from within the frame.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/core/Component.h"

namespace platform {
namespace {

using testing::WorldFixture;

/// Edge and held flags as one comparable value.
struct State {
    bool pressed, held, released;
    bool operator==(const State&) const = default;
};
State Of(const ButtonControl& b) { return {b.pressedThisFrame, b.isPressed, b.releasedThisFrame}; }
void PrintTo(const State& s, std::ostream* os) {
    *os << "{pressed " << s.pressed << ", held " << s.held << ", released " << s.released << "}";
}

// The phases of a press that spans several frames: kDown on its first frame, kHeld between, kUp on
// the frame of the release. Pressed and held are both set on the first frame.
constexpr State kIdle{false, false, false}, kDown{true, true, false}, kHeld{false, true, false},
    kUp{false, false, true};

/// Reads the mouse in its every-frame hook and may run a script there first.
class Recorder : public Component {
public:
    void Update() override {
        // The script goes first so that an event it injects would show in this very sample if it
        // took effect too early.
        if (script) script(static_cast<int>(World::Get().frameCount()));
        seen.push_back(Of(Input::mouse()->leftButton()));
    }
    std::function<void(int)> script;
    std::vector<State> seen;
};

/// A system that runs in the frame's input step after Input: what it reads is the frame's state.
class LateReader : public WorldSystem {
public:
    // Runs in the step where Input itself updates, so the result depends on Input having gone
    // before it.
    void BeginFrame() override { seen.push_back(Of(Input::mouse()->leftButton())); }
    std::vector<State> seen;
};

class InputTest : public WorldFixture {};

TEST_F(InputTest, EdgesLastOneFrameAndHeldSpansTheFramesBetween) {
    ASSERT_NE(Input::mouse(), nullptr);
    EXPECT_EQ(Input::touchscreen(), nullptr);

    Input::InjectPointer({10, 20}, true);
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle) << "nothing changes before the next frame";
    Step();
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kDown);
    EXPECT_EQ(Input::mouse()->position(), Vec2(10, 20));
    Input::InjectMove({30, 40});
    Step();
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kHeld);
    EXPECT_EQ(Input::mouse()->position(), Vec2(30, 40));
    // Frames without any event must keep the button held and raise no new edge.
    Step(3);
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kHeld);
    Input::InjectPointer({50, 60}, false);
    Step();
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kUp);
    EXPECT_EQ(Input::mouse()->position(), Vec2(50, 60));
    Step();
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle);
}

TEST_F(InputTest, EventsInjectedDuringAFrameShowFromTheNextOneAndBeforeEveryOtherSystem) {
    Input::Current();  // made before the reader, as a canvas or the game's input controller would
    auto& reader = world().system<LateReader>();
    auto* rec = Make("rec")->AddComponent<Recorder>();
    // Frames count from 1, so seen[0] is frame 1. The press injected in frame 2 shows in frame 3,
    // which is seen[2], and the release from frame 4 shows in frame 5, which is seen[4].
    rec->script = [](int frame) {
        if (frame == 2) Input::InjectMouseButton(MouseButton::Left, true, {1, 1});
        if (frame == 4) Input::InjectMouseButton(MouseButton::Left, false, {1, 1});
    };
    Step(6);
    const std::vector<State> expected{kIdle, kIdle, kDown, kHeld, kUp, kIdle};
    EXPECT_EQ(rec->seen, expected);
    EXPECT_EQ(reader.seen, expected);
}

TEST_F(InputTest, PressAndReleaseInOneBatchRaiseBothEdgesWithoutHolding) {
    Input::InjectPointer({5, 5}, true);
    Input::InjectPointer({5, 5}, false);
    Step();
    // A click shorter than a frame must not get lost: both edges are set although the button ends
    // up not held. They last for one frame like other edges.
    EXPECT_EQ(Of(Input::mouse()->leftButton()), (State{true, false, true}));
    Step();
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle);
}

TEST_F(InputTest, RepeatedDownsAndStrayUpsRaiseNoEdges) {
    // A release with no press before it is no change of state, so there is no released edge.
    Input::InjectMouseButton(MouseButton::Left, false, {});
    Step();
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle);
    Input::InjectMouseButton(MouseButton::Left, true, {});
    Step();
    // A second down while the button is held must not raise the pressed edge again; the frame
    // reads as plain held.
    Input::InjectMouseButton(MouseButton::Left, true, {});
    Step();
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kHeld);
}

TEST_F(InputTest, RightButtonIsTrackedApartFromTheLeft) {
    Input::InjectMouseButton(MouseButton::Right, true, {3, 4});
    Step();
    EXPECT_EQ(Of(Input::mouse()->rightButton()), kDown);
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle);
    EXPECT_EQ(Of(Input::mouse()->button(MouseButton::Right)), kDown);
}

TEST_F(InputTest, TouchscreenTakesThePrimaryPointerAndLeavesTheMouseAlone) {
    Input::InjectMouseMove({100, 100});
    Step();
    Input::SetTouchscreenEnabled(true);
    ASSERT_NE(Input::touchscreen(), nullptr);
    EXPECT_EQ(Of(Input::touchscreen()->press()), kIdle);

    // InjectPointer goes to the touchscreen while there is one and otherwise to the mouse. The
    // mouse keeps the position (100, 100) it had before.
    Input::InjectPointer({300, 400}, true);
    Step();
    EXPECT_EQ(Of(Input::touchscreen()->press()), kDown);
    EXPECT_EQ(Input::touchscreen()->position(), Vec2(300, 400));
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle);
    EXPECT_EQ(Input::mouse()->position(), Vec2(100, 100));

    // InjectMove follows the same choice of device as InjectPointer.
    Input::InjectMove({310, 420});
    Step();
    EXPECT_EQ(Input::touchscreen()->position(), Vec2(310, 420));
    EXPECT_EQ(Of(Input::touchscreen()->press()), kHeld);
    Input::InjectPointer({320, 430}, false);
    Step();
    EXPECT_EQ(Of(Input::touchscreen()->press()), kUp);
}

TEST_F(InputTest, SwitchingADeviceOffDropsItsStateAndQueuedEvents) {
    Input::SetTouchscreenEnabled(true);
    Input::InjectTouch(true, {1, 2});
    // The touch is still queued here, since no frame has run. If it survived the switch, the
    // device enabled again below would start with a press that nobody made.
    Input::SetTouchscreenEnabled(false);
    EXPECT_EQ(Input::touchscreen(), nullptr);
    Input::InjectTouch(true, {1, 2});  // no device: dropped
    Input::SetTouchscreenEnabled(true);
    Step();
    EXPECT_EQ(Of(Input::touchscreen()->press()), kIdle);

    Input::SetMouseEnabled(false);
    EXPECT_EQ(Input::mouse(), nullptr);
    Input::InjectPointer({5, 5}, true);  // goes to the touchscreen now that there is one
    Step();
    EXPECT_EQ(Of(Input::touchscreen()->press()), kDown);
    Input::SetMouseEnabled(true);
    // A mouse switched on again starts idle, and this can be read at once without running a frame.
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle);
}

TEST_F(InputTest, KeysAndTypedTextLastTheirFrame) {
    Input::InjectKey(Key::Space, true);
    Input::InjectText("ab");
    // Text injected within one frame is joined in order. These two bytes form a single UTF-8
    // character and must come through unchanged.
    Input::InjectText("\xc3\xa9");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::textThisFrame(), "ab\xc3\xa9");

    // The key is already down, so a repeat keeps it held without a new GetKeyDown.
    Input::InjectKey(Key::Space, true);  // key repeat
    Input::InjectKey(Key::Escape, true);
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::textThisFrame(), "");

    Input::InjectKey(Key::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    // Count is one of the enum's values but has no key state behind it, so the lookup has to check
    // its range.
    EXPECT_FALSE(Input::GetKeyDown(Key::Count)) << "not a key: reads as never pressed";
}

TEST_F(InputTest, EachWorldHasItsOwnInput) {
    Input::InjectPointer({1, 1}, true);
    Step();
    {
        // A new world becomes the current one, and the static Input calls follow it to a fresh,
        // idle state. When it ends, the fixture's world is current again. No frame ran there
        // meanwhile, so its press still reads as kDown, not kHeld.
        World other;
        EXPECT_EQ(Of(Input::mouse()->leftButton()), kIdle);
    }
    EXPECT_EQ(Of(Input::mouse()->leftButton()), kDown);
}

}  // namespace
}  // namespace platform
