/*
 * Checks that frames without changes measure no text, and that a change of any listed kind is laid
 * out by the next frame. SetUp builds a small canvas tree and installs a text measure that counts
 * its calls. Layout() flattens the tree's rectangles into one list of floats, so whole layouts can
 * be compared around a Step(). The second test then forces a full UpdateLayout() and expects no
 * difference, which holds the frame's result to that of a complete pass.
 */
#include "platform/ui/CanvasUpdater.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WorldFixture.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

/// A canvas with a fitted label, a fitted panel sized by its children's texts, and an icon.
class CanvasUpdaterTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetResolution(800, 600);
        // The measure is static state and captures this, so TearDown must take it out. It gives
        // half the font size per byte of width and one font size of height: 7 bytes at size 20
        // make 70 by 20.
        TextBase::SetMeasure([this](std::string_view text, float size) {
            ++measures_;
            return Vec2{static_cast<float>(text.size()) * size * 0.5f, size};
        });
        GameObject* root = Make("Canvas");
        canvas_ = root->AddComponent<Canvas>();
        label_ = Rect("Label", root->transform(), {0, 1}, {40, -30});
        labelText_ = label_->gameObject().AddComponent<Text>();
        labelText_->setText("Level 2");
        Fitted(label_->gameObject());
        panel_ = Rect("Panel", root->transform(), {1, 0}, {-60, 50});
        Fitted(panel_->gameObject());
        for (const char* name : {"A", "B"}) {
            RectTransform* line = Rect(name, panel_->transform(), {0.5f, 0.5f}, {0, 0});
            // Converting to std::string compares characters, where two const char* would compare
            // addresses. B's 13 characters outweigh A's 5, so B decides the panel's width.
            line->gameObject().AddComponent<Text>()->setText(name == std::string("A") ? "short" : "a longer line");
        }
        // Anchored to the middle of the label's right edge, so a new label width moves the icon as
        // well.
        icon_ = Rect("Icon", label_->transform(), {1, 0.5f}, {10, 0});
        Fitted(icon_->gameObject());
        icon_->gameObject().AddComponent<Image>();
        // One frame settles the layout, so tests start from a finished one.
        Step();
    }
    void TearDown() override {
        TextBase::SetMeasure({});
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        WorldFixture::TearDown();
    }
    RectTransform* Rect(const std::string& name, Transform& parent, Vec2 anchor, Vec2 at) {
        auto* r = Make(name, &parent)->AddComponent<RectTransform>();
        r->setAnchorMin(anchor);
        r->setAnchorMax(anchor);
        r->setAnchoredPosition(at);
        return r;
    }
    static void Fitted(GameObject& o) {
        auto* f = o.AddComponent<ContentSizeFitter>();
        f->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        f->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    /// Every rectangle's local position and size.
    std::vector<float> Layout() {
        std::vector<float> out;
        for (RectTransform* r : canvas_->gameObject().GetComponentsInChildren<RectTransform>(true)) {
            Vec3 p = r->transform().localPosition();
            out.insert(out.end(), {p.x, p.y, r->size().x, r->size().y});
        }
        return out;
    }

    int measures_ = 0;
    Canvas* canvas_ = nullptr;
    RectTransform* label_ = nullptr;
    RectTransform* panel_ = nullptr;
    RectTransform* icon_ = nullptr;
    Text* labelText_ = nullptr;
};

TEST_F(CanvasUpdaterTest, FramesWithNothingChangedDoNoLayoutWork) {
    const auto before = Layout();
    // SetUp's own frame has already measured the texts, so the count starts over here.
    measures_ = 0;
    Step(10);
    EXPECT_EQ(measures_, 0) << "no text was measured again";
    EXPECT_EQ(Layout(), before);
}

TEST_F(CanvasUpdaterTest, EveryKindOfChangeIsLaidOutByTheNextFrame) {
    auto sprite = std::make_shared<Sprite>();
    sprite->nativeSize = {64, 32};
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The lambdas reach label_, panel_ and the rest through this when they run. That matters
    // because the loop rebuilds the scene after this table is made, and pointers copied here would
    // refer to freed objects.
    const std::vector<Case> cases = {
        {"a text", [&] { labelText_->setText("Level 12"); }},
        {"a font size", [&] { labelText_->setFontSize(20); }},
        {"a child switched off", [&] { GameObject::Find("B")->SetActive(false); }},
        {"an element disabled", [&] { GameObject::Find("B")->GetComponent<Text>()->SetEnabled(false); }},
        {"a component added", [&] { GameObject::Find("A")->AddComponent<Text>()->setText("much longer than before"); }},
        {"a component freed", [&] { GameObject::DestroyImmediate(GameObject::Find("B")->GetComponent<Text>()); }},
        {"an object freed", [&] { GameObject::Destroy(GameObject::Find("B")); }},
        {"a new parent", [&] { GameObject::Find("B")->transform().SetParent(&label_->transform()); }},
        {"a direct move", [&] { panel_->transform().setLocalPosition({10, 20, 0}); }},
        {"a rectangle", [&] { label_->setAnchoredPosition(Vec2{5, -5}); }},
        {"a sprite", [&] { icon_->gameObject().GetComponent<Image>()->setSprite(sprite); }},
        {"the screen size", [] { Screen::SetResolution(1000, 700); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, so tear down first, then build afresh; gtest's own
        // TearDown clears the last round.
        TearDown();
        SetUp();
        const auto before = Layout();
        c.change();
        Step();
        const auto after = Layout();
        // Without this, a change that had no effect would pass the comparison below for nothing.
        EXPECT_NE(after, before) << "the change moves something";
        canvas_->UpdateLayout();
        EXPECT_EQ(Layout(), after) << "a full layout finds nothing left to do";
    }
}

}  // namespace
}  // namespace platform
