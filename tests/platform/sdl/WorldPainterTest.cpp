/*
 * Renders small scenes through a camera looking straight down and compares chosen pixels with
 * exact colour bytes. The camera's half height is 5 world units, so one unit spans a tenth of the
 * image height in pixels, with world x running right and world z up from the centre. Objects stay
 * in the scene until destroyed, so a loop either sets every varied property anew or removes what
 * it made before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/render/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/sdl/PaintFixture.h"

namespace platform {
namespace {

using testing::PaintFixture;

class WorldPainterTest : public PaintFixture {};

TEST_F(WorldPainterTest, ATrainHeadLandsOnItsCellForEveryWindowSize) {
    // Half height 5 world units: 100 x 200 gives 20 pixels a unit, 240 x 160 gives 16.
    struct Case {
        int width, height;
    } cases[] = {{100, 200}, {240, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Resize(c.width, c.height);
        TopDownCamera(5);
        Thing("Head", Shape::Box({1, 0.5f, 1}), {1, 0, 2}, Color::red());
        Render();
        // On 100 x 200 the head fills columns 60 to 80 and rows 50 to 70; on 240 x 160 it fills
        // columns 128 to 144 and rows 40 to 56.
        float ppu = static_cast<float>(c.height) / 10.0f;
        // World x 0.5 … 1.5 and z 1.5 … 2.5; screen rows count down from the top.
        float left = c.width / 2.0f + 0.5f * ppu, right = c.width / 2.0f + 1.5f * ppu;
        float top = c.height / 2.0f - 2.5f * ppu, bottom = c.height / 2.0f - 1.5f * ppu;
        int inside = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                // A band from 1 pixel outside to 3 pixels inside each edge is checked for neither
                // colour, which leaves the drawing of the border itself open.
                bool deepInside = px > left + 3 && px < right - 3 && py > top + 3 && py < bottom - 3;
                bool outside = px < left - 1 || px > right + 1 || py < top - 1 || py > bottom + 1;
                if (deepInside) {
                    ASSERT_EQ(At(x, y), Bytes(Color::red())) << x << "," << y;
                    ++inside;
                }
                if (outside) {
                    ASSERT_EQ(At(x, y), Bytes(kBackground)) << x << "," << y;
                }
            }
        // Keeps the case from passing with no inner pixel tested, as would happen if the 3-pixel
        // inset left nothing of the head.
        EXPECT_GT(inside, 0);
        GameObject::DestroyImmediate(GameObject::Find("Head"));
        GameObject::DestroyImmediate(GameObject::Find("Main Camera"));
    }
}

TEST_F(WorldPainterTest, YawTurnsTheFacingMark) {
    // An animated car shows a chevron towards its forward; turned by 90° it points to screen right.
    Resize(200, 200);
    TopDownCamera(5);
    auto* car = Thing<SkinnedMeshRenderer>("Car", Shape::Box({2, 0.5f, 2}, Color::white()), {0, 0, 0}, Color::red());
    // At 20 pixels a unit the car's half size is 20 pixels, so 0.3 ahead is 6 pixels and 0.6
    // behind is 12: rows 94 and 112 at yaw 0, columns 106 and 88 at yaw 90.
    struct Case {
        float yaw;
        int towardX, towardY, awayX, awayY;  // pixels 0.3 half-sizes ahead and 0.6 behind
    } cases[] = {{0, 100, 94, 100, 112}, {90, 106, 100, 88, 100}, {180, 100, 106, 100, 88}, {-90, 94, 100, 112, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        car->transform().setRotation(Quat::Euler(0, c.yaw, 0));
        Render();
        EXPECT_NE(At(c.towardX, c.towardY), Bytes(Color::red())) << "the mark is ahead";
        EXPECT_EQ(At(c.awayX, c.awayY), Bytes(Color::red())) << "nothing behind";
    }
}

TEST_F(WorldPainterTest, AnAnimatorsPoseMovesWhatIsUnderIt) {
    // 20 pixels a unit; a 2 x 2 car at the centre under an animator on its parent, turned by yaw.
    Resize(200, 200);
    TopDownCamera(5);
    GameObject* car = Make("Car");
    auto* animator = car->AddComponent<Animator>();
    AnimatorMotion shove;
    shove.swing.offset = {1, 0, 0};  // a unit to the car's right, halfway through
    AnimatorMotion squash;
    squash.swing.scale = {0.5f, 1, 1};
    animator->AddState("Idle", 1, true);
    animator->AddState("Shove", 0.4f, false, shove);
    animator->AddState("Squash", 0.4f, false, squash);
    auto* body = Thing("Visual", Shape::Box({2, 0.5f, 2}), {0, 0, 0}, Color::red());
    // The parent carries the animator and the child the drawn box, so the pixels change only if
    // the pose passes down the hierarchy.
    body->transform().SetParent(&car->transform(), false);
    // At rest the car covers pixels 80 to 120 both ways. Shove moves that to 100 to 140, so 125 is
    // covered and 85 is left. Squash narrows the columns to 90 to 110 but keeps the rows, so row
    // 84 stays red while column 85 clears.
    struct Case {
        const char* state;
        float yaw;
        int redX, redY, clearX, clearY;  // a pixel the pose covers, and one it leaves
    } cases[] = {
        {"Shove", 0, 125, 100, 85, 100},   // to screen right
        {"Shove", 90, 100, 125, 100, 85},  // the car looks along +X: its right is screen down
        {"Squash", 0, 100, 84, 85, 100},   // half as wide, as long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at yaw " + std::to_string(c.yaw));
        car->transform().setRotation(Quat::Euler(0, c.yaw, 0));
        animator->Play(c.state);
        // Half of the 0.4-second state, where the swing reaches its full offset or scale.
        animator->Update(0.2f);
        Render();
        EXPECT_EQ(At(c.redX, c.redY), Bytes(Color::red()));
        EXPECT_EQ(At(c.clearX, c.clearY), Bytes(kBackground));
        animator->Update(0.2f);  // over: back at rest
        Render();
        EXPECT_EQ(At(c.clearX, c.clearY), Bytes(Color::red()));
    }
}

TEST_F(WorldPainterTest, AHiddenPassengerShowsTheHiddenLook) {
    Resize(200, 200);
    TopDownCamera(5);
    const Color blue = Color::FromBytes(30, 90, 230), hiddenGrey = Color::FromBytes(90, 90, 100);
    auto hidden = Material::Create("Hidden", hiddenGrey);
    auto* shown = Thing<SkinnedMeshRenderer>("Passenger", Shape::Cylinder(2, 1), {-2, 0, 0}, blue);
    auto* mystic = Thing<SkinnedMeshRenderer>("Mystic", Shape::Cylinder(2, 1), {2, 0, 0}, blue);
    // Swapping the material on one passenger must leave the other, made with the same blue, as it
    // was.
    mystic->setMaterial(hidden);
    Render();
    // Sampled behind and to the left of each centre, clear of the facing mark; 20 pixels a unit.
    EXPECT_EQ(At(100 - 40 - 10, 100 + 10), Bytes(blue));
    EXPECT_EQ(At(100 + 40 - 10, 100 + 10), Bytes(hiddenGrey));
    // Revealed: its colour comes back.
    mystic->setMaterial(shown->material());
    Render();
    EXPECT_EQ(At(100 + 40 - 10, 100 + 10), Bytes(blue));
}

TEST_F(WorldPainterTest, DrawOrderIsNearestLastThenSortingOrderThenHierarchy) {
    // Two overlapping plates; which colour shows in the overlap.
    struct Case {
        const char* what;
        float firstTop, secondTop;
        int firstOrder, secondOrder;
        bool firstShows;
    } cases[] = {
        {"the higher plate covers the lower one", 0.5f, 0.2f, 0, 0, true},
        {"same height: the later one", 0.2f, 0.2f, 0, 0, false},
        {"same height: the higher sorting order", 0.2f, 0.2f, 1, 0, true},
        {"height wins over sorting order", 0.2f, 0.5f, 5, 0, false},
    };
    Resize(100, 100);
    TopDownCamera(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each plate is 0.1 thick, so a centre 0.05 below the wanted height puts its top face
        // there: 0.5 gives 0.45. The plates overlap from x -1 to 1, columns 40 to 60 here, with
        // the sampled pixel in the middle.
        auto* a = Thing("A", Shape::Box({4, 0.1f, 4}), {-1, c.firstTop - 0.05f, 0}, Color::red());
        auto* b = Thing("B", Shape::Box({4, 0.1f, 4}), {1, c.secondTop - 0.05f, 0}, Color::green());
        a->sortingOrder = c.firstOrder;
        b->sortingOrder = c.secondOrder;
        for (int frame = 0; frame < 3; ++frame) {  // and it stays so frame after frame
            Render();
            EXPECT_EQ(At(50, 50), Bytes(c.firstShows ? Color::red() : Color::green()));
        }
        GameObject::DestroyImmediate(&a->gameObject());
        GameObject::DestroyImmediate(&b->gameObject());
    }
}

TEST_F(WorldPainterTest, OnlyActiveEnabledRenderersOnTheCameraLayersShow) {
    Resize(100, 100);
    Camera* cam = TopDownCamera(5);
    auto* r = Thing("Cell", Shape::Box({4, 0.2f, 4}), {0, 0, 0}, Color::red());
    // The mask holds one bit per layer: 1 << 5 shows layer 5 alone, ~(1 << 5) all but layer 5, and
    // ~0 every layer.
    struct Case {
        const char* what;
        bool active, enabled;
        int layer, mask;
        bool shows;
    } cases[] = {
        {"drawn", true, true, 0, ~0, true},
        {"object inactive", false, true, 0, ~0, false},
        {"renderer disabled", true, false, 0, ~0, false},
        {"layer not in the mask", true, true, 5, ~(1 << 5), false},
        {"layer in the mask", true, true, 5, 1 << 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One renderer serves every case, so all four settings are written each time; otherwise an
        // inactive object would carry over into the next case.
        r->gameObject().SetActive(c.active);
        r->SetEnabled(c.enabled);
        r->gameObject().setLayer(c.layer);
        cam->setCullingMask(c.mask);
        Render();
        EXPECT_EQ(At(50, 50) == Bytes(Color::red()), c.shows);
    }
}

TEST_F(WorldPainterTest, AGroundOverTheWholeScreenStandsForTheBackgroundAndThingsShowOnIt) {
    // 20 pixels a unit on 200 x 200: a 12-unit ground covers the screen, a 9.6-unit one leaves 4 pixels.
    struct Case {
        float size;
        bool covers;
    } cases[] = {{12, true}, {9.6f, false}};
    const Color grey = Color::FromBytes(200, 200, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Resize(200, 200);
        TopDownCamera(5);
        auto* ground = Thing("Ground", Shape::Quad(c.size, c.size), {0, -0.5f, 0}, grey);
        ground->transform().setRotation(Quat::Euler(90, 0, 0));
        Thing("Head", Shape::Box({1, 0.5f, 1}), {0, 0, 0}, Color::red());
        // The second frame must match the first. The head covers pixels 90 to 110, so (60, 60), 2
        // units left and 2 up, shows bare ground.
        for (int frame = 0; frame < 2; ++frame) {
            Render();
            EXPECT_EQ(At(100, 100), Bytes(Color::red()));
            EXPECT_EQ(At(60, 60), Bytes(grey));
            // The first entry fixes the element type, which lets the rest be bare braces. These
            // corners lie inside the 4-pixel rim left by the smaller ground, whose half size of
            // 4.8 units reaches 96 of the 100 pixels from the centre.
            for (auto [x, y] : {std::pair{1, 1}, {198, 198}, {1, 198}, {198, 1}})
                EXPECT_EQ(At(x, y), Bytes(c.covers ? grey : kBackground)) << x << "," << y;
        }
        GameObject::DestroyImmediate(GameObject::Find("Ground"));
        GameObject::DestroyImmediate(GameObject::Find("Head"));
        GameObject::DestroyImmediate(GameObject::Find("Main Camera"));
    }
}

TEST_F(WorldPainterTest, AFlatQuadLaidOnTheGroundAndAWorldTextOverIt) {
    Resize(200, 200);
    TopDownCamera(5);
    auto* ground = Thing("Ground", Shape::Quad(6, 6), {0, -0.5f, 0}, Color::FromBytes(200, 200, 200));
    ground->transform().setRotation(Quat::Euler(90, 0, 0));
    GameObject* label = Make("Counter");
    label->transform().SetPositionAndRotation({0, 0, 0}, Camera::TopDownRotation());
    auto* text = label->AddComponent<WorldText>();
    text->setText("88");
    text->setColor(Color::black());
    text->setFontSize(20);
    text->setCharacterSize(0.1f);  // 2 world units: 40 pixels
    Render();
    // The quad spans 60 pixels either side of the centre, from 40 to 160, so 45 is inside while 35
    // and 5 are outside.
    EXPECT_EQ(At(45, 45), Bytes(Color::FromBytes(200, 200, 200))) << "the quad covers 6 x 6 units";
    EXPECT_EQ(At(35, 35), Bytes(kBackground));
    EXPECT_EQ(At(5, 5), Bytes(kBackground));
    // Red tells the text from the ground: 0 for black against 200. The count supports the centring
    // check too, because with no dark pixel the starting values 200 and 0 would average to exactly
    // 100 and pass.
    int dark = 0, minX = 200, maxX = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (At(x, y).r < 60) {
                ++dark;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    EXPECT_GT(dark, 50) << "the text is drawn";
    EXPECT_NEAR((minX + maxX) / 2.0, 100, 4) << "centred on its position";
}

}  // namespace
}  // namespace platform
