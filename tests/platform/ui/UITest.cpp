/*
 * Drives the UI components with injected input and stepped frames, and compares clicks, values,
 * sizes and world positions with numbers worked out by hand. The fixture fixes the screen at 800
 * by 600, so an overlay canvas at scale one has its centre at (400, 300), and an anchored position
 * added to that gives a screen point. Buttons from the helpers write to two shared logs, one for
 * clicks and one for raw pointer calls, which lets a test tell a press that landed from one that
 * clicked. Pointer routing comes first, then the controls, then layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/RichText.h"
#include "platform/render/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/render/WorldText.h"

namespace platform {
namespace {

using testing::WorldFixture;

// Absolute tolerance for coordinates and slider values that have been through several float
// operations.
constexpr float kEps = 1e-3f;

// Copies both arguments first, so an expression with side effects runs once, and the do/while
// makes the macro a single statement. Pass vectors as Vec2(30, 40): the preprocessor would split
// Vec2{30, 40} at its comma into two arguments.
#define EXPECT_VEC2_NEAR(a, b)              \
    do {                                    \
        Vec2 a_ = (a), b_ = (b);            \
        EXPECT_NEAR(a_.x, b_.x, kEps) << #a; \
        EXPECT_NEAR(a_.y, b_.y, kEps) << #a; \
    } while (0)
#define EXPECT_VEC3_NEAR(a, b)              \
    do {                                    \
        Vec3 a_ = (a), b_ = (b);            \
        EXPECT_NEAR(a_.x, b_.x, kEps) << #a; \
        EXPECT_NEAR(a_.y, b_.y, kEps) << #a; \
        EXPECT_NEAR(a_.z, b_.z, kEps) << #a; \
    } while (0)

/// Writes every pointer call it gets as "<name>:down" and so on.
class PointerLog : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override { log->push_back(name + ":down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name + ":up"); }
    // Not owned, and used without a check, so it must be set before the first pointer call
    // arrives.
    std::vector<std::string>* log = nullptr;
    std::string name;
};

/// An 800 × 600 screen, and helpers that build UI the way scene builders do.
class UITest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetResolution(800, 600);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // The resolution is static state and would otherwise carry over into the next test.
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* c = Make(name)->AddComponent<Canvas>();
        c->setSortingOrder(sortingOrder);
        return c;
    }
    /// A rectangle of the given size with its centre at anchoredPosition from the parent's centre.
    RectTransform* MakeRect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        auto* rt = Make(name, &parent->transform())->AddComponent<RectTransform>();
        rt->SetSize(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }
    /// An image with a button, counting its clicks into clicks[name].
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size = {100, 100}) {
        RectTransform* rt = MakeRect(name, parent, pos, size);
        // The image is what a press can hit; the button turns a press and release into a click.
        rt->gameObject().AddComponent<Image>();
        auto* b = rt->gameObject().AddComponent<Button>();
        // The name is captured by value because the listener outlives this call.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        // Sits on the same object as the button, so it records presses that reach the object even
        // when the button refuses to click.
        auto* logger = rt->gameObject().AddComponent<PointerLog>();
        logger->log = &pointerLog;
        logger->name = name;
        return b;
    }
    // A drag that ends where it began, so a click takes three frames as well.
    void Click(Vec2 at) { Drag(at, at); }
    // Steps a frame after each injection, so the press is handled at its starting point before the
    // pointer moves, and the move before the release.
    void Drag(Vec2 from, Vec2 to) {
        Input::InjectPointer(from, true);
        Step();
        Input::InjectMove(to);
        Step();
        Input::InjectPointer(to, false);
        Step();
    }

    std::vector<std::string> clicks;
    std::vector<std::string> pointerLog;
};

using Names = std::vector<std::string>;

// --- Pointer routing -------------------------------------------------------------------------

struct RoutingCase {
    const char* name;
    // Runs once both buttons exist and before the click, and changes the one thing that the case
    // is about.
    std::function<void(Button& top, Button& bottom)> arrange;
    Names clicks;
    Names pointer;
};

TEST_F(UITest, PressGoesToTheTopmostElementAndOnlyAnInteractableButtonClicks) {
    // The bottom button covers x 350 to 450 and the top one, shifted by 80, covers 430 to 530. At
    // x 440 the point lies on both, so the outcome depends on routing alone.
    const Vec2 overlap{400 + 40, 300};  // the canvas centre is the screen centre
    const RoutingCase cases[] = {
        {"later sibling is on top", [](Button&, Button&) {}, {"top"}, {"top:down", "top:up"}},
        {"non-interactable top blocks and does not click",
         [](Button& top, Button&) { top.setInteractable(false); }, {}, {"top:down", "top:up"}},
        {"disabled button component: the press still lands on the top image",
         [](Button& top, Button&) { top.SetEnabled(false); }, {}, {"top:down", "top:up"}},
        {"raycast target off lets the press through",
         [](Button& top, Button&) { top.gameObject().GetComponent<Image>()->setRaycastTarget(false); },
         {"bottom"}, {"bottom:down", "bottom:up"}},
        {"inactive top is skipped", [](Button& top, Button&) { top.gameObject().SetActive(false); }, {"bottom"},
         {"bottom:down", "bottom:up"}},
        {"canvas group that does not block raycasts",
         [](Button& top, Button&) { top.gameObject().AddComponent<CanvasGroup>()->setBlocksRaycasts(false); },
         {"bottom"}, {"bottom:down", "bottom:up"}},
        {"canvas group that is not interactable",
         [](Button& top, Button&) { top.gameObject().AddComponent<CanvasGroup>()->setInteractable(false); }, {},
         {"top:down", "top:up"}},
        {"moved to first sibling draws below",
         [](Button& top, Button&) { top.transform().SetAsFirstSibling(); }, {"bottom"},
         {"bottom:down", "bottom:up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas("Canvas");
        Button* bottom = MakeButton("bottom", &canvas->gameObject(), {0, 0});
        Button* top = MakeButton("top", &canvas->gameObject(), {80, 0});
        c.arrange(*top, *bottom);
        // The logs belong to the fixture and would otherwise still hold the previous case's
        // entries.
        clicks.clear();
        pointerLog.clear();
        Click(overlap);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(pointerLog, c.pointer);
        // Removed at once, so this canvas cannot take the next case's click at the same point.
        GameObject::DestroyImmediate(&canvas->gameObject());
    }
}

TEST_F(UITest, HigherSortOrderWinsOverHierarchyAndOverlayWinsOverCameraCanvases) {
    // High is made first, so hierarchy order alone would put Low over it. Both buttons fill the
    // same area, which leaves the sorting order to decide.
    Canvas* high = MakeCanvas("High", 5);
    Canvas* low = MakeCanvas("Low", 0);
    MakeButton("high", &high->gameObject(), {0, 0});
    MakeButton("low", &low->gameObject(), {0, 0});
    Click({400, 300});
    EXPECT_EQ(clicks, Names{"high"});

    // A camera canvas of any sort order lies under the overlays.
    auto* camObj = Make("Cam");
    camObj->transform().setPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // Its order of 100 is far above High's 5, yet the overlay must still win.
    Canvas* camCanvas = MakeCanvas("CamCanvas", 100);
    camCanvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    camCanvas->setWorldCamera(cam);
    camCanvas->setPlaneDistance(5);
    MakeButton("camera", &camCanvas->gameObject(), {0, 0});
    clicks.clear();
    Click({400, 300});
    EXPECT_EQ(clicks, Names{"high"});
    // With both overlays off, the same click reaches the camera canvas, which proves that its
    // button could be hit and was merely covered. The log is not cleared, so the earlier entry
    // stays in front.
    high->gameObject().SetActive(false);
    low->gameObject().SetActive(false);
    Click({400, 300});
    EXPECT_EQ(clicks, (Names{"high", "camera"}));
}

TEST_F(UITest, ClickNeedsTheReleaseOverTheSameTargetAndALabelPassesItsPressUp) {
    Canvas* canvas = MakeCanvas("Canvas");
    // On screen, a covers x 150 to 250 and b covers 550 to 650.
    Button* a = MakeButton("a", &canvas->gameObject(), {-200, 0});
    MakeButton("b", &canvas->gameObject(), {200, 0});
    // A label on the button: the press lands on the text and goes to the button above it.
    RectTransform* label = MakeRect("label", &a->gameObject(), {0, 0}, {80, 30});
    label->gameObject().AddComponent<Text>()->setText("Play");

    Drag({200, 300}, {600, 300});  // down on a, up on b
    EXPECT_EQ(clicks, Names{});
    EXPECT_EQ(pointerLog, (Names{"a:down", "a:up"})) << "up goes to the pressed object wherever it ends";

    // The label covers x 160 to 240 and y 285 to 315, so both ends of this short drag lie on it.
    // The pointer moves between press and release, and it still counts as a click.
    Drag({200, 300}, {210, 305});  // stays on the label
    EXPECT_EQ(clicks, Names{"a"});

    // From here on the injected pointer arrives as a touch instead of a mouse.
    Input::SetTouchscreenEnabled(true);
    Click({600, 300});
    EXPECT_EQ(clicks, (Names{"a", "b"})) << "the primary touch is routed too";
}

TEST_F(UITest, HandlersMayDestroyTheirObjectMidPress) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* b = MakeButton("b", &canvas->gameObject(), {0, 0});
    // The object is freed while its own click event is still being raised, so neither the event
    // nor the pointer routing may rely on it afterwards.
    b->onClick.AddListener([b] { GameObject::DestroyImmediate(&b->gameObject()); });
    Click({400, 300});
    EXPECT_EQ(clicks, Names{"b"});
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    // Clicks the spot where the button was: nothing may remain there to be hit, or be remembered
    // from the earlier press.
    Click({400, 300});
    EXPECT_EQ(clicks, Names{"b"});
}

TEST_F(UITest, PointerOverUIFollowsThePrimaryPointer) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeButton("b", &canvas->gameObject(), {0, 0});
    Input::InjectMove({400, 300});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // The overload with a point tests that point and ignores where the pointer is.
    EXPECT_FALSE(EventSystem::IsPointerOverUI({10, 10}));
    // The primary pointer is now the touch. The mouse position over the button no longer counts,
    // and the answer is false until a touch position has been injected and a frame has run.
    Input::SetTouchscreenEnabled(true);
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "the touch has not landed on it";
    Input::InjectMove({420, 310});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

// --- Controls --------------------------------------------------------------------------------

TEST_F(UITest, ToggleRaisesOnlyOnChangesThatAreNotSilenced) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("toggle", &canvas->gameObject(), {0, 0}, {50, 50});
    rt->gameObject().AddComponent<Image>();
    auto* toggle = rt->gameObject().AddComponent<Toggle>();
    RectTransform* mark = MakeRect("mark", &rt->gameObject(), {0, 0}, {20, 20});
    auto* markImage = mark->gameObject().AddComponent<Image>();
    markImage->setRaycastTarget(false);
    // Handing over the graphic also brings it in line with the toggle, which starts switched off;
    // hence the disabled mark below.
    toggle->setGraphic(markImage);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    EXPECT_FALSE(markImage->enabled());
    // The silent setter changes the value and the mark but calls no listener.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(markImage->enabled());
    EXPECT_TRUE(heard.empty());
    toggle->setIsOn(true);
    EXPECT_TRUE(heard.empty()) << "no change, no notice";
    toggle->setIsOn(false);
    EXPECT_EQ(heard, std::vector<bool>{false});
    // The click flips the value from off to on and is heard like a change made in code.
    Click({400, 300});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // Stops clicks from changing the value, so the toggle stays on and nothing more is heard.
    toggle->setInteractable(false);
    Click({400, 300});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(UITest, SliderClampsAndNotifiesOnlyOnChange) {
    // No canvas and no input here: the rules for the value hold without them.
    auto* slider = Make("slider")->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // Five calls give three notices. The repeated 0.25 is no change, 7 is clamped to 1 and -3 to
    // 0. NaN arrives while the value is 0 and leaves it there without a notice.
    slider->setValue(0.25f);
    slider->setValue(0.25f);
    slider->setValue(7);
    slider->setValue(-3);
    slider->setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1, 0}));
    EXPECT_EQ(slider->value(), 0);

    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(heard.size(), 3u);

    // The value of 0.5 no longer fits the range, so it drops to 0.4, and this counts as a change
    // that listeners hear.
    slider->setMaxValue(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f) << "a narrower range pulls the value in";
    EXPECT_FLOAT_EQ(heard.back(), 0.4f);
    slider->setMaxValue(10);
    // With whole numbers on, 3.6 rounds to 4, and the normalized value is 4 / 10 = 0.4.
    slider->setWholeNumbers(true);
    slider->setValue(3.6f);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}

TEST_F(UITest, SliderFollowsAPressAndDragAlongItsRectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("slider", &canvas->gameObject(), {0, 0}, {200, 20});  // x 300 … 500
    rt->gameObject().AddComponent<Image>();
    auto* slider = rt->gameObject().AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The press sets the value at once: (350 - 300) / 200 = 0.25. The move gives (450 - 300) / 200
    // = 0.75. The release at the same point changes nothing, so there are two notices, not three.
    Drag({350, 300}, {450, 305});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 0.25f, kEps);
    EXPECT_NEAR(heard[1], 0.75f, kEps);
    // The pointer leaves the rectangle but the pressed slider goes on following it, and x 900 is
    // clamped to the end of the range.
    Drag({450, 300}, {900, 300});
    EXPECT_EQ(slider->value(), 1) << "dragged past the end";
}

TEST_F(UITest, InputFieldTakesTypingWhileFocused) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("field", &canvas->gameObject(), {0, 0}, {200, 40});
    rt->gameObject().AddComponent<Image>();
    auto* field = rt->gameObject().AddComponent<InputField>();
    auto* shown = MakeRect("text", &rt->gameObject(), {0, 0}, {200, 40})->gameObject().AddComponent<Text>();
    // The field writes its text into this component, which is checked after the backspace.
    field->setTextComponent(shown);
    field->setCharacterLimit(4);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // Typed text without focus is dropped, not kept for later: the 12 does not turn up once the
    // field has been clicked.
    Input::InjectText("12");
    Step();
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Click({400, 300});
    EXPECT_TRUE(field->isFocused());
    // The two escapes are the UTF-8 bytes of one accented letter, and the x after them ends the
    // escape because it is no hex digit. Five characters are typed against a limit of four, so the
    // z is lost, while the text that stays is five bytes long.
    Input::InjectText("4\xc3\xa9xyz");
    Step();
    EXPECT_EQ(field->text(), "4\xc3\xa9xy") << "four characters, not four bytes";
    // Press and release within one frame must remove exactly one character.
    Input::InjectKey(Key::Backspace, true);
    Input::InjectKey(Key::Backspace, false);
    Step();
    EXPECT_EQ(field->text(), "4\xc3\xa9x");
    EXPECT_EQ(shown->text(), "4\xc3\xa9x");
    Click({10, 10});  // a press elsewhere ends the edit
    Step();
    EXPECT_FALSE(field->isFocused());
    // Exactly one notice, carrying the final text.
    EXPECT_EQ(ended, std::vector<std::string>{"4\xc3\xa9x"});
}

TEST_F(UITest, ImageFillAmountIsClampedAndNativeSizeNeedsASprite) {
    auto* image = Make("img")->AddComponent<Image>();
    // Pairs of input and expected result. NaN needs its own handling, since each comparison with
    // it is false and a plain clamp would let it through.
    const std::pair<float, float> fills[] = {
        {0.25f, 0.25f}, {-1, 0}, {2, 1}, {1, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [in, out] : fills) {
        image->setFillAmount(in);
        EXPECT_EQ(image->fillAmount(), out) << in;
    }

    image->rectTransform().SetSize(30, 40);
    // Without a sprite there is no native size to take, so the rectangle keeps its 30 by 40.
    image->SetNativeSize();
    EXPECT_VEC2_NEAR(image->rectTransform().size(), Vec2(30, 40));
    image->setSprite(std::make_shared<Sprite>(Sprite{"coin", {64, 32}}));
    image->SetNativeSize();
    EXPECT_VEC2_NEAR(image->rectTransform().size(), Vec2(64, 32));
}

TEST_F(UITest, CanvasGroupsNestAlphaAndStopAtOneThatIgnoresItsParents) {
    auto* outer = Make("outer");
    auto* inner = Make("inner", &outer->transform());
    auto* leaf = Make("leaf", &inner->transform());
    auto* og = outer->AddComponent<CanvasGroup>();
    auto* ig = inner->AddComponent<CanvasGroup>();
    og->setAlpha(0.5f);
    ig->setAlpha(3);  // clamped to 1
    og->setInteractable(false);
    // The leaf has no group of its own, so the answer comes from its ancestors: 0.5 * 1 = 0.5.
    // Without the clamp on the inner alpha it would be 1.5.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(*leaf), 0.5f);
    EXPECT_FALSE(CanvasGroup::InteractableFor(*leaf));
    // The walk upwards now ends at the inner group, so the outer one's half alpha and its lock no
    // longer reach the leaf.
    ig->setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(*leaf), 1);
    EXPECT_TRUE(CanvasGroup::InteractableFor(*leaf));
    // Disabled groups are passed over, and with none left the answer is the default, which blocks
    // raycasts.
    og->SetEnabled(false);
    ig->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsFor(*leaf));
}

TEST_F(UITest, TextKindsAreToldApartByLookup) {
    auto* o = Make("label");
    // Added before the plain text on purpose: a lookup of Text that also accepted rich text would
    // find this one first.
    auto* rich = o->AddComponent<RichText>();
    auto* plain = o->AddComponent<Text>();
    Make("world")->AddComponent<WorldText>();
    EXPECT_EQ(o->GetComponent<Text>(), plain);
    EXPECT_EQ(o->GetComponent<RichText>(), rich);
    EXPECT_EQ(o->GetComponent<WorldText>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<WorldText>().size(), 1u);
    // The label's two texts share the base class TextBase. The world text does not count as one,
    // or the result would be 3.
    EXPECT_EQ(GameObject::FindObjectsOfType<TextBase>().size(), 2u);
}

// --- Layout ----------------------------------------------------------------------------------

struct PlacementCase {
    const char* name;
    // Anchors are fractions of the parent's size, and the pivot is a fraction of the rectangle's
    // own. The size is the span between the anchors plus sizeDelta.
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 size;        // expected rect size
    Vec2 bottomLeft;  // expected world corner (parent's bottom-left is at world (0, 0))
};

TEST_F(UITest, AnchorsAndPivotPlaceARectangleInItsParent) {
    // Parent: 400 × 200, pivot at its bottom-left, at world (0, 0).
    auto* parentObj = Make("parent");
    auto* parent = parentObj->AddComponent<RectTransform>();
    parent->setPivot({0, 0});
    parent->SetSize(400, 200);
    parent->setAnchoredPosition(Vec2{0, 0});

    // With stretched margins the anchors span 400 by 200, less 20 and 40 makes 380 by 160, and
    // centring leaves 10 and 20 at the sides. With the offset pivot the anchor point is (200, 100)
    // and the pivot lands at (205, 100); as that pivot is the top-left corner, the bottom-left is
    // 10 lower, at (205, 90).
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {150, 75}},
        {"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {50, 50}, {10, 20}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {50, 50}, {340, 140}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {10, 20}},
        {"stretched across the top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {400, 30}, {0, 170}},
        {"offset pivot moves the rectangle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {5, 0}, {20, 10}, {20, 10}, {205, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = Make("child", &parentObj->transform())->AddComponent<RectTransform>();
        rt->setAnchorMin(c.anchorMin);
        rt->setAnchorMax(c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchored);
        EXPECT_VEC2_NEAR(rt->size(), c.size);
        // Corner 0 is the bottom-left and corner 2 the top-right.
        auto corners = rt->GetWorldCorners();
        EXPECT_VEC3_NEAR(corners[0], Vec3(c.bottomLeft.x, c.bottomLeft.y, 0));
        EXPECT_VEC3_NEAR(corners[2], Vec3(c.bottomLeft.x + c.size.x, c.bottomLeft.y + c.size.y, 0));
        // The pivot is where the Transform is.
        Vec2 pivotWorld{c.bottomLeft.x + c.pivot.x * c.size.x, c.bottomLeft.y + c.pivot.y * c.size.y};
        EXPECT_VEC3_NEAR(rt->transform().position(), Vec3(pivotWorld.x, pivotWorld.y, 0));
        EXPECT_VEC2_NEAR(rt->anchoredPosition(), c.anchored);
        GameObject::DestroyImmediate(&rt->gameObject());
    }
}

TEST_F(UITest, AnchoredPositionSurvivesParentResizeAndFollowsDirectMoves) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("panel", &canvas->gameObject(), {0, 0}, {400, 200});
    auto* corner = Make("corner", &panel->transform())->AddComponent<RectTransform>();
    // Anchors and pivot all at the top-right, so the anchored position is the offset between the
    // panel's corner and this rectangle's corner.
    corner->setAnchorMin({1, 1});
    corner->setAnchorMax({1, 1});
    corner->setPivot({1, 1});
    corner->SetSize(20, 20);
    corner->setAnchoredPosition(Vec2{-5, -5});
    EXPECT_VEC3_NEAR(corner->transform().position(), Vec3(400 + 200 - 5, 300 + 100 - 5, 0));

    // The panel grows about its centre, so its top-right corner goes from (600, 400) to (700, 450)
    // and the child goes with it.
    panel->SetSize(600, 300);
    EXPECT_VEC3_NEAR(corner->transform().position(), Vec3(400 + 300 - 5, 300 + 150 - 5, 0));
    EXPECT_VEC2_NEAR(corner->anchoredPosition(), Vec2(-5, -5));

    // Moved by world position (as a tween does): the anchored position follows, and a later
    // resize keeps the new anchored position.
    corner->transform().setPosition({650, 400, 7});
    EXPECT_VEC2_NEAR(corner->anchoredPosition(), Vec2(-50, -50));
    panel->SetSize(400, 200);
    EXPECT_VEC3_NEAR(corner->transform().position(), Vec3(550, 350, 7));

    corner->setAnchoredPosition(Vec3{1, 2, 3});
    EXPECT_VEC2_NEAR(corner->anchoredPosition(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(corner->transform().localPosition().z, 7) << "the z of a Vec3 is not taken";
}

TEST_F(UITest, OverlayCanvasMapsCanvasUnitsToScreenPixels) {
    Canvas* canvas = MakeCanvas("Canvas");
    EXPECT_VEC2_NEAR(canvas->rectTransform().size(), Vec2(800, 600));
    // An overlay has no event camera, and a null camera tells RectUtility that world and screen
    // coordinates are the same.
    EXPECT_EQ(canvas->eventCamera(), nullptr);
    RectTransform* item = MakeRect("item", &canvas->gameObject(), {100, -50}, {40, 40});
    EXPECT_VEC3_NEAR(item->transform().position(), Vec3(500, 250, 0));
    EXPECT_VEC2_NEAR(RectUtility::WorldToScreenPoint(nullptr, item->transform().position()), Vec2(500, 250));

    // The canvas shrinks to 800 / 2 by 600 / 2 units, while the item's offset doubles in pixels:
    // 400 + 100 * 2 = 600 and 300 - 50 * 2 = 200.
    canvas->setScaleFactor(2);
    EXPECT_VEC2_NEAR(canvas->rectTransform().size(), Vec2(400, 300));
    EXPECT_VEC3_NEAR(item->transform().position(), Vec3(600, 200, 0));  // one canvas unit is two pixels
    // A zero scale is refused with a warning and the old factor stays, since the canvas size is
    // the screen size divided by it.
    canvas->setScaleFactor(0);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_TRUE(log_.Contains("scale factor", LogLevel::Warning));

    // The screen changes size: the next UI pass (or a forced one) lays the canvas out again.
    Screen::SetResolution(1000, 800);
    Canvas::ForceUpdateCanvases();
    EXPECT_VEC2_NEAR(canvas->rectTransform().size(), Vec2(500, 400));
    EXPECT_VEC3_NEAR(item->transform().position(), Vec3(700, 300, 0));

    Vec2 local;
    // The item's pivot is at (700, 300), so the point is (10, -10) pixels away, which at scale 2
    // is (5, -5) units.
    ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(*item, {710, 290}, nullptr, local));
    EXPECT_VEC2_NEAR(local, Vec2(5, -5));
    ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), {500, 400}, nullptr, local));
    EXPECT_VEC2_NEAR(local, Vec2(0, 0));
}

TEST_F(UITest, ACanvasWithAReferenceResolutionScalesToShowAllOfIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* item = MakeRect("item", &canvas->gameObject(), {100, -50}, {40, 40});
    canvas->setReferenceResolution(Vec2(1080, 1920));
    struct Case {
        int width, height;
        float scale;
        Vec2 size;
    };
    // The scale is the smaller of the width and height ratios. For 1080 by 960 these are 1 and
    // 0.5, so the scale is 0.5 and the canvas measures 1080 / 0.5 = 2160 by 960 / 0.5 = 1920
    // units.
    const std::vector<Case> cases = {
        {1080, 1920, 1, {1080, 1920}},
        {540, 960, 0.5f, {1080, 1920}},
        {1080, 960, 0.5f, {2160, 1920}},  // wider than tall: room at the sides, the height fits
        {2160, 1920, 1, {2160, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_VEC2_NEAR(canvas->rectTransform().size(), c.size);
        EXPECT_VEC3_NEAR(item->transform().position(),
                         Vec3(c.width * 0.5f + 100 * c.scale, c.height * 0.5f - 50 * c.scale, 0));
    }
    // A single zero axis is refused and the previous resolution stays. Zero on both axes, used
    // further down, is accepted and means no reference.
    canvas->setReferenceResolution(Vec2(1080, 0));
    EXPECT_TRUE(log_.Contains("reference resolution", LogLevel::Warning));
    EXPECT_VEC2_NEAR(canvas->referenceResolution(), Vec2(1080, 1920));
    // Back to none: the scale factor stays where the last layout put it, and no longer follows.
    Screen::SetResolution(540, 960);
    Canvas::ForceUpdateCanvases();
    canvas->setReferenceResolution(Vec2(0, 0));
    Screen::SetResolution(800, 600);
    Canvas::ForceUpdateCanvases();
    // Still the 0.5 from the 540 by 960 screen. Had the canvas gone on following the reference,
    // the scale would now be 600 / 1920 = 0.3125.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_VEC2_NEAR(canvas->rectTransform().size(), Vec2(1600, 1200));
}

struct CameraCase {
    const char* name;
    bool orthographic;
    float scaleFactor;
};

TEST_F(UITest, CameraCanvasFacesItsCameraAndConvertsThroughIt) {
    // The two cases differ in projection and scale factor together, and the body multiplies each
    // screen offset by k so the same expectations serve both.
    for (const CameraCase c : {CameraCase{"orthographic", true, 1}, CameraCase{"perspective, scaled", false, 2}}) {
        SCOPED_TRACE(c.name);
        const float k = c.scaleFactor;
        auto* camObj = Make("Cam");
        // Placed off the origin and turned, so a canvas that ignored the camera's position or
        // rotation would miss the expected points.
        camObj->transform().setPosition({3, 10, -2});
        camObj->transform().setRotation(Camera::TopDownRotation());
        auto* cam = camObj->AddComponent<Camera>();
        cam->setOrthographic(c.orthographic);
        Canvas* canvas = MakeCanvas("Canvas");
        canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(cam);
        canvas->setPlaneDistance(8);
        canvas->setScaleFactor(k);
        EXPECT_EQ(canvas->eventCamera(), cam);
        RectTransform* item = MakeRect("item", &canvas->gameObject(), {100, 50}, {40, 40});

        // The canvas spans the view at the plane distance: a canvas unit covers k pixels.
        const Vec2 centre{400 + 100 * k, 300 + 50 * k};
        EXPECT_VEC2_NEAR(RectUtility::WorldToScreenPoint(cam, item->transform().position()), centre);
        // The z of a screen point is its depth in front of the camera, which must equal the plane
        // distance.
        EXPECT_NEAR(cam->WorldToScreenPoint(item->transform().position()).z, 8, kEps);
        Vec2 local;
        ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(*item, centre + Vec2(10, -10) * k, cam, local));
        EXPECT_VEC2_NEAR(local, Vec2(10, -10));
        // The item reaches 20 units from its centre, so an offset of 15 is inside and one of 25 is
        // outside.
        EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(*item, centre + Vec2(15, 15) * k, cam));
        EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(*item, centre + Vec2(25, 0) * k, cam));

        // Without the camera the same screen point reads as an overlay would, and misses.
        EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(*item, centre, nullptr));

        // A plane behind the camera is not hit.
        auto* behind = Make("behind")->AddComponent<RectTransform>();
        // Parallel to the view plane but 5 units behind the camera, so the line through the screen
        // point meets it only backwards.
        behind->transform().setPosition(camObj->transform().position() - camObj->transform().forward() * 5);
        behind->transform().setRotation(camObj->transform().rotation());
        EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(*behind, {400, 300}, cam, local));

        Button* b = item->gameObject().AddComponent<Button>();
        item->gameObject().AddComponent<Image>();
        int n = 0;
        b->onClick.AddListener([&n] { ++n; });
        // The full route from pointer to button has to go through the camera too, not just the
        // utility functions.
        Click(centre + Vec2(5, -5) * k);
        EXPECT_EQ(n, 1);
        // The next round starts without this camera and canvas, and the listener that refers to n
        // goes before n does.
        for (auto* o : {camObj, &canvas->gameObject(), &behind->gameObject()}) GameObject::DestroyImmediate(o);
    }
}

TEST_F(UITest, ContentSizeFitterSizesFittedAxesToTheTextEstimate) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* box = MakeRect("box", &canvas->gameObject(), {0, 0}, {10, 10});
    auto* text = box->gameObject().AddComponent<RichText>();
    text->setFontSize(20);
    // The tags do not count and the two-byte letter counts once, which leaves five characters on
    // the first line.
    text->setText("<b>H\xc3\xa9llo</b>\nab");  // 5 visible characters on the longest of 2 lines
    auto* fitter = box->gameObject().AddComponent<ContentSizeFitter>();
    // No measure function is installed here, so the built-in estimate applies: half the font size
    // per character and 1.2 font sizes per line, giving 50 by 48.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 5 * 20 * 0.5f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 20 * 1.2f);

    fitter->SetLayoutHorizontal();
    EXPECT_VEC2_NEAR(box->size(), Vec2(10, 10));  // unconstrained axes are left alone
    // Each axis is fitted by its own mode and its own call, so the height stays at 10 until the
    // vertical pair below.
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetLayoutHorizontal();
    EXPECT_VEC2_NEAR(box->size(), Vec2(50, 10));
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetLayoutVertical();
    EXPECT_VEC2_NEAR(box->size(), Vec2(50, 48));

    // A text change is picked up by the next UI pass, or at once by a forced rebuild.
    text->setText("abcdefgh");
    // Eight characters on one line give 8 * 20 * 0.5 = 80 by 1 * 20 * 1.2 = 24.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    EXPECT_VEC2_NEAR(box->size(), Vec2(80, 24));
    // An empty text has no lines, so the box collapses to nothing instead of keeping one line's
    // height.
    text->setText("");
    Step();
    EXPECT_VEC2_NEAR(box->size(), Vec2(0, 0));

    // Without a text of its own, the fitter wraps its largest child's text.
    RectTransform* wrap = MakeRect("wrap", &canvas->gameObject(), {0, 0}, {1, 1});
    auto* wrapFitter = wrap->gameObject().AddComponent<ContentSizeFitter>();
    wrapFitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (const char* s : {"abcd", "abcdef"}) {
        auto* t = MakeRect(s, &wrap->gameObject(), {0, 0}, {1, 1})->gameObject().AddComponent<Text>();
        t->setFontSize(10);
        t->setText(s);
    }
    Canvas::ForceUpdateCanvases();
    // The six characters of the longer child decide the width, 30. The children's widths are not
    // added up, which would give 50.
    EXPECT_FLOAT_EQ(wrap->size().x, 6 * 10 * 0.5f);
}

}  // namespace
}  // namespace platform
