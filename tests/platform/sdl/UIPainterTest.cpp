/*
 * Renders small UI scenes and checks the pixels that come out. Tests build objects under the
 * fixture's canvas, change them, call Render and then count lit, red or dark pixels in known
 * areas, with tolerances for smoothed edges and glyph shapes, instead of comparing whole pictures.
 * Rectangles are placed from the screen centre with y upwards while picture rows count from the
 * top, so the expected areas are conversions between the two. The text tests also check that
 * layout measures with the painter's font for as long as the painter exists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/sdl/PaintFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {
namespace {

using testing::PaintFixture;

/// A 200 × 100 screen with an overlay canvas and no camera: the frame is cleared to black.
class UIPainterTest : public PaintFixture {
protected:
    void SetUp() override {
        PaintFixture::SetUp();
        Resize(200, 100);
        canvas_ = Make("Canvas")->AddComponent<Canvas>();
    }
    /// A white image of size centred at pos from the screen centre.
    Image* MakeImage(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        // Without a parent the image goes straight onto the canvas.
        GameObject* o = Make(name, &(parent ? parent : &canvas_->gameObject())->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSize(size);
        // On the 200 × 100 screen, pos {0, 20} with size {160, 20} gives columns 20 to 180 and
        // rows 20 to 40: the centre row is 50 - 20 = 30.
        rt->setAnchoredPosition(pos);
        return o->AddComponent<Image>();
    }
    /// Pixels of the rectangle (in picture rows from the top) that are not black.
    int LitIn(int x0, int y0, int x1, int y1) {
        // The upper bounds are exclusive, so a fully lit area counts exactly (x1 - x0) * (y1 -
        // y0). A pixel counts as soon as one channel is above 0, so faint edge pixels are
        // included.
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) lit += At(x, y).r > 0 || At(x, y).g > 0 || At(x, y).b > 0;
        return lit;
    }

    Canvas* canvas_ = nullptr;
};

TEST_F(UIPainterTest, AFilledImageCoversItsFillAmount) {
    // A 100 × 40 image over pixels x 50 … 150, rows 30 … 70.
    struct Case {
        const char* what;
        Image::FillMethod method;
        float fill;
        // One rectangle cannot describe the L shape of three quarters, so that case lists only the
        // right half; the count over the whole image covers the rest.
        int litX0, litY0, litX1, litY1;  // the part that shows
    } cases[] = {
        {"horizontal: from the left", Image::FillMethod::Horizontal, 0.5f, 50, 30, 100, 70},
        {"vertical: from the bottom", Image::FillMethod::Vertical, 0.5f, 50, 50, 150, 70},
        {"radial: clockwise from the top", Image::FillMethod::Radial360, 0.25f, 100, 30, 150, 50},
        {"radial three quarters: all but the upper left", Image::FillMethod::Radial360, 0.75f, 100, 30, 150, 70},
    };
    // The cases share this image, so each one has to set both the method and the amount.
    Image* image = MakeImage("Bar", {0, 0}, {100, 40});
    image->setType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->setFillMethod(c.method);
        image->setFillAmount(c.fill);
        Render();
        int area = (c.litX1 - c.litX0) * (c.litY1 - c.litY0);
        // The slack of 6 percent is for pixels along the cut: a quarter fill expects 50 * 20 =
        // 1000, give or take 60.
        EXPECT_NEAR(LitIn(c.litX0, c.litY0, c.litX1, c.litY1), area, area * 0.06);
        // Over the whole image the lit share equals the fill amount: 2000 of 4000 pixels at one
        // half and 3000 at three quarters, within 160.
        EXPECT_NEAR(LitIn(50, 30, 150, 70), 100 * 40 * (c.method == Image::FillMethod::Radial360 && c.fill > 0.5f
                                                             ? 0.75
                                                             : c.fill),
                    100 * 40 * 0.04);
        EXPECT_EQ(LitIn(0, 0, 200, 100), LitIn(50, 30, 150, 70)) << "nothing outside the rectangle";
    }
    // At zero not even a thin sliver may remain, so this check has no tolerance.
    image->setFillAmount(0);
    Render();
    EXPECT_EQ(LitIn(0, 0, 200, 100), 0);
}

TEST_F(UIPainterTest, LooksFollowTheModels) {
    // One white 40 × 40 image at the centre (pixels 80 … 120, rows 30 … 70); what each change shows.
    struct Case {
        const char* what;
        std::function<void(Image&)> change;
        Pixel atCentre;
        // Half scale in both directions leaves 20 * 20 = 400 pixels. Fading keeps all 1600,
        // because even a value of 64 counts as lit.
        int lit;  // pixels not black
    } cases[] = {
        {"as it is", [](Image&) {}, {255, 255, 255, 255}, 1600},
        {"its colour", [](Image& i) { i.setColor(Color::FromBytes(0, 128, 255)); }, {0, 128, 255, 255}, 1600},
        {"canvas group alpha fades it", [](Image& i) { i.gameObject().AddComponent<CanvasGroup>()->setAlpha(0.5f); },
         {128, 128, 128, 255}, 1600},
        {"groups above multiply",
         [](Image& i) {
             // One group sits on the canvas and one on the image, so white keeps 0.5 * 0.5 of its
             // 255, about 64.
             i.canvas()->gameObject().AddComponent<CanvasGroup>()->setAlpha(0.5f);
             i.gameObject().AddComponent<CanvasGroup>()->setAlpha(0.5f);
         },
         {64, 64, 64, 255}, 1600},
        {"a pressed button's scale shrinks it about its pivot",
         [](Image& i) { i.transform().setLocalScale({0.5f, 0.5f, 1}); }, {255, 255, 255, 255}, 400},
        {"disabled image", [](Image& i) { i.SetEnabled(false); }, {0, 0, 0, 255}, 0},
        {"a toggle's mark follows the toggle",
         [](Image& i) { i.gameObject().AddComponent<Toggle>()->setGraphic(&i); }, {0, 0, 0, 255}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh image, so no change carries over to the next.
        Image* image = MakeImage("Image", {0, 0}, {40, 40});
        c.change(*image);
        Render();
        EXPECT_NEAR(At(100, 50).r, c.atCentre.r, 1);
        EXPECT_NEAR(At(100, 50).g, c.atCentre.g, 1);
        EXPECT_NEAR(At(100, 50).b, c.atCentre.b, 1);
        // The extra 1 keeps the tolerance above zero where no pixel is expected.
        EXPECT_NEAR(LitIn(0, 0, 200, 100), c.lit, c.lit * 0.06 + 1);
        // Removal is immediate because the next case renders soon and must not find this image
        // still there.
        GameObject::DestroyImmediate(&image->gameObject());
        // The case with two groups leaves one on the canvas, which outlives the image and would
        // fade the cases after it.
        for (auto* g : canvas_->gameObject().GetComponents<CanvasGroup>()) GameObject::DestroyImmediate(g);
    }
}

TEST_F(UIPainterTest, TextsDrawWithTheFontAndMeasureWithIt) {
    ASSERT_TRUE(painter().fonts().ok()) << "fonts-dejavu-core is needed";
    GameObject* o = Make("Label", &canvas_->gameObject().transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSize({180, 60});
    auto* text = o->AddComponent<Text>();
    text->setText("Level 12");
    text->setFontSize(30);
    text->setColor(Color::white());
    // Layout sizes come from the font now, not from the headless estimate.
    Vec2 font = painter().fonts().Measure("Level 12", 30);
    EXPECT_FLOAT_EQ(text->preferredWidth(), font.x);
    EXPECT_FLOAT_EQ(text->preferredHeight(), font.y);
    // "Level 12" has 8 characters, so this is the headless estimate. If it equalled the font's
    // width, the checks above could not tell which of the two was used.
    EXPECT_NE(text->preferredWidth(), 8 * 30 * TextBase::kCharWidth);

    struct Case {
        TextAlignment alignment;
        // The rectangle is 180 wide and centred on 200, so it spans 10 to 190: left-aligned text
        // starts at 10 and right-aligned text ends at 190.
        float expectMinX, expectMaxX;  // where the lit pixels start and end, roughly
    } cases[] = {
        {TextAlignment::MiddleLeft, 10, 10 + font.x},
        {TextAlignment::MiddleCenter, 100 - font.x / 2, 100 + font.x / 2},
        {TextAlignment::MiddleRight, 190 - font.x, 190},
    };
    for (const Case& c : cases) {
        text->setAlignment(c.alignment);
        Render();
        // The limits start outside the picture, so the first lit pixel replaces both. If nothing
        // is lit they stay there and the checks on them fail.
        int lit = 0, minX = 200, maxX = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (At(x, y).r > 128) {
                    ++lit;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        EXPECT_GT(lit, 100) << "the text shows";
        // The 4 pixels of slack allow for the blank margins that a font's measured width includes
        // beside the glyphs.
        EXPECT_NEAR(minX, c.expectMinX, 4);
        EXPECT_NEAR(maxX, c.expectMaxX, 4);
    }
}

TEST_F(UIPainterTest, RichTextShowsItsColourTags) {
    GameObject* o = Make("Label", &canvas_->gameObject().transform());
    o->AddComponent<RectTransform>()->SetSize({180, 60});
    auto* text = o->AddComponent<RichText>();
    text->setText("<color=#ff0000>RED</color> <b>white</b>");
    text->setFontSize(30);
    text->setAlignment(TextAlignment::MiddleLeft);
    Render();
    // With no matching pixel, redRight 0 and whiteLeft 200 would pass the order check, so the two
    // counts are checked as well.
    int red = 0, white = 0, redRight = 0, whiteLeft = 200;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Pixel p = At(x, y);
            // Red and white both have a high red channel; the other channels decide. Smoothed edge
            // pixels in between may fall into neither group.
            if (p.r > 200 && p.g < 60) {
                ++red;
                redRight = std::max(redRight, x);
            }
            if (p.r > 200 && p.g > 200 && p.b > 200) {
                ++white;
                whiteLeft = std::min(whiteLeft, x);
            }
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
    EXPECT_LT(redRight, whiteLeft) << "the runs follow each other on the line";
    EXPECT_EQ(red + white > 0, true);
}

TEST_F(UIPainterTest, TextMeasureGoesBackToTheEstimateWithThePainter) {
    GameObject* o = Make("Label", &canvas_->gameObject().transform());
    auto* text = o->AddComponent<Text>();
    text->setText("abcd");
    text->setFontSize(20);
    Resize(200, 100);  // the painter is replaced: its font measures
    EXPECT_FLOAT_EQ(text->preferredWidth(), painter().fonts().Measure("abcd", 20).x);
    DropPainter();  // nothing may call into its freed font now
    // Without a painter the estimate applies again: 4 characters at size 20, times the assumed
    // width of a character.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 4 * 20 * TextBase::kCharWidth);
}

TEST_F(UIPainterTest, ASliderShowsItsValueAndAFocusedFieldItsCaret) {
    Image* track = MakeImage("Volume", {0, 20}, {160, 20});
    // The track has no green, which is what lets filled tell the fill from it by the green
    // channel.
    track->setColor(Color::FromBytes(60, 0, 0));
    auto* slider = track->gameObject().AddComponent<Slider>();
    // Pixels 20 … 180, rows 20 … 40; the fill runs along the middle row 30.
    auto filled = [&](int x) { return At(x, 30).g > 100 && At(x, 30).r < 200; };
    for (float value : {0.25f, 0.75f}) {
        slider->setValue(value);
        Render();
        // The value runs along the track's 160 pixels from column 20: 0.25 ends at 60 and 0.75 at
        // 140.
        float end = 20 + 160 * value;
        // Sampling 14 pixels to either side avoids the end itself, where the knob sits.
        EXPECT_TRUE(filled(static_cast<int>(end) - 14)) << value;
        EXPECT_FALSE(filled(static_cast<int>(end) + 14)) << value;
    }

    Image* box = MakeImage("Name", {0, -25}, {160, 30});
    box->setColor(Color::white());
    GameObject* label = Make("Text", &box->transform());
    label->AddComponent<RectTransform>()->SetSize({160, 30});
    auto* text = label->AddComponent<Text>();
    // The text stays empty, so dark pixels inside the white box can come only from the caret.
    text->setColor(Color::black());
    text->setAlignment(TextAlignment::MiddleLeft);
    auto* field = box->gameObject().AddComponent<InputField>();
    field->setTextComponent(text);
    // The box spans rows 60 … 90; a caret is a dark mark at its left edge while empty.
    auto darkAtLeft = [&] {
        int dark = 0;
        // The strip stays two rows inside the box at top and bottom, since the black background
        // around it would count as dark.
        for (int y = 62; y < 88; ++y)
            for (int x = 20; x < 26; ++x) dark += At(x, y).r < 100;
        return dark;
    };
    Render();
    EXPECT_EQ(darkAtLeft(), 0) << "no caret without focus";
    // The render before this is the baseline: the same strip must be clean without focus, or the
    // count after it would prove nothing.
    field->ActivateInputField();
    Render();
    // A caret one pixel wide passes if it is more than 10 rows high.
    EXPECT_GT(darkAtLeft(), 10) << "caret while focused";
}

TEST_F(UIPainterTest, ASliderAtZeroShowsItsEmptyTrack) {
    // The settings' volume: a clear box that takes presses, the slider drawn by the painter.
    Image* hit = MakeImage("Volume", {0, 20}, {160, 20});
    hit->setColor(Color::clear());
    auto* slider = hit->gameObject().AddComponent<Slider>();
    // At 0 there is no fill, so what is lit right of the middle has to be the track.
    slider->setValue(0);
    Render();
    // Pixels 20 … 180 along row 30: the knob at the left end, the track to the right end.
    EXPECT_GT(LitIn(120, 28, 176, 32), 50) << "the empty track shows";
    EXPECT_GT(LitIn(14, 22, 30, 38), 50) << "the knob at 0";

    // A background of its own is its track.
    hit->setColor(Color::FromBytes(90, 0, 0));
    Render();
    // Column 150 is far from the knob and inside the track, so the image's own colour must show
    // there exactly.
    EXPECT_EQ(At(150, 30), Bytes(Color::FromBytes(90, 0, 0)));
}

TEST_F(UIPainterTest, TextsTurnWithTheirRectangle) {
    ASSERT_TRUE(painter().fonts().ok()) << "fonts-dejavu-core is needed";
    struct Case {
        const char* what;
        bool rich;
        float angle;  // degrees about the screen normal, anticlockwise
        // Whether the lit area comes out higher than it is wide.
        bool tall;
    } cases[] = {
        {"text upright", false, 0, false},
        {"text turned a quarter", false, 90, true},
        {"rich text upright", true, 0, false},
        {"rich text turned a quarter", true, 90, true},
        {"text turned back", false, -90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = Make("Label", &canvas_->gameObject().transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSize({90, 24});
        // A quarter turn about the centre makes the 90 × 24 rectangle cover rows 5 to 95.
        // Anticlockwise its left edge ends up at the bottom, near row 95; clockwise it ends up at
        // the top, near row 5.
        o->transform().setLocalRotation(Quat::Euler(0, 0, c.angle));
        // Pointers to the two text types have no common type of their own, so one branch is cast
        // to the base for the conditional to compile.
        TextBase* text = c.rich ? static_cast<TextBase*>(o->AddComponent<RichText>()) : o->AddComponent<Text>();
        text->setText(c.rich ? "<b>Wide</b> text" : "Wide text");
        text->setFontSize(20);
        text->setColor(Color::white());
        text->setAlignment(TextAlignment::MiddleLeft);
        Render();
        int minX = 200, maxX = -1, minY = 100, maxY = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (At(x, y).r > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        // Without a lit pixel the limits keep their start values and the differences below would
        // be negative, so the test stops here.
        ASSERT_GE(maxX, 0) << "the text shows";
        int wide = maxX - minX, high = maxY - minY;
        EXPECT_EQ(high > wide, c.tall) << wide << " x " << high;
        // A left-aligned text starts at its rectangle's left edge, wherever that edge turned to.
        if (c.angle == 90) {
            EXPECT_GT(maxY, 80) << "reads upwards from the bottom";
        } else if (c.angle == -90) {
            EXPECT_LT(minY, 20) << "reads downwards from the top";
        }
        // Labels lie on the same spot, so each has to be gone before the next case renders.
        GameObject::DestroyImmediate(o);
    }
}

TEST_F(UIPainterTest, RichTextWrapsAtWordsInsideItsRectangle) {
    ASSERT_TRUE(painter().fonts().ok()) << "fonts-dejavu-core is needed";
    GameObject* o = Make("Note", &canvas_->gameObject().transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSize({100, 90});  // pixels 50 … 150, rows 5 … 95
    auto* text = o->AddComponent<RichText>();
    text->setText("<b>Clear</b> every <color=#ff0000>red train</color> to win");
    text->setFontSize(20);
    text->setColor(Color::white());
    Render();
    int minX = 200, maxX = -1, minY = 100, maxY = -1, red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            auto p = At(x, y);
            // White and red text both pass this test on the red channel, so the limits cover the
            // whole text while the count takes only pixels with little green.
            if (p.r < 128) continue;
            red += p.g < 60;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    EXPECT_GE(minX, 50);
    EXPECT_LE(maxX, 150) << "no line runs past the rectangle";
    // LineSkip is the distance from one line to the next at this size.
    float line = static_cast<float>(painter().fonts().LineSkip(20));
    // Two lines reach over one skip plus the height of a glyph, which is less than two skips, so a
    // greater height needs a third line.
    EXPECT_GT(maxY - minY, 2 * line) << "three lines or more";
    EXPECT_GT(red, 20) << "the colour tag survives the breaks";
}

}  // namespace
}  // namespace platform
