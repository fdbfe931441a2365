/*
 * Times how long the software painter takes for one full level frame, board and HUD together.
 * BuildLevel fills the current scene through two helpers, Thing for objects in the world and Rect
 * for HUD elements, so a world with a scene must exist before it is called. The benchmark then
 * runs two frames, draws once untimed and measures repeated draws. The world does not advance
 * between those draws, so the same picture is painted each time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Screen, target and painter all get this size, and the HUD's top bar is laid out 540 wide to
// match.
constexpr int kWidth = 540, kHeight = 960;

// Creates an object with a renderer of type R, which needs setShape and setMaterial. The material
// is shared, not cloned here, so callers decide whether objects have one in common. The renderer
// is returned for further changes.
template <class R = MeshRenderer>
R* Thing(const std::string& name, Shape shape, Vec3 at, std::shared_ptr<Material> m, float yaw = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
    auto* r = o->AddComponent<R>();
    r->setShape(shape);
    r->setMaterial(std::move(m));
    return r;
}

// Both anchors sit on one point of the parent, so the element keeps the given size instead of
// stretching with the parent, and pos is the offset from that point.
RectTransform* Rect(const std::string& name, Transform& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = GameObject::Create(name, &parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    rt->SetSize(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

/// A level as the game builds one: a ground, an 8 x 10 board of cells inside a ring of rails,
/// five trains of a head and three cars, forty passengers, arrows, ice counters; over it a HUD
/// with a timer, a level label, coins, a progress bar and three buttons.
void BuildLevel() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag(Camera::kMainCameraTag);
    cam->transform().SetPositionAndRotation({0, 20, 0}, Camera::TopDownRotation());
    auto* c = cam->AddComponent<Camera>();
    c->setOrthographic(true);
    c->setOrthographicSize(9);

    auto ground = Material::Create("Ground", Color::FromBytes(120, 170, 110));
    auto cell = Material::Create("Cell", Color::FromBytes(225, 215, 190));
    auto rail = Material::Create("Rail", Color::FromBytes(110, 95, 80));
    auto exit = Material::Create("Exit", Color::FromBytes(90, 90, 90));
    auto lit = Material::Create("ExitOn", Color::FromBytes(255, 220, 60));
    Color colours[5] = {Color::red(), Color::blue(), Color::green(), Color::yellow(), Color::magenta()};

    auto* g = Thing("Ground", Shape::Quad(40, 40), {0, -0.1f, 0}, ground);
    // Turned by 90 degrees to lie flat, as the arrows are further down. At y = -0.1 the ground
    // lies below the cells, so it does not cover them.
    g->transform().setRotation(Quat::Euler(90, 0, 0));
    for (int x = -4; x < 4; ++x)
        for (int z = -5; z < 5; ++z) Thing("Cell", Shape::Box({0.95f, 0.1f, 0.95f}), {x + 0.5f, 0, z + 0.5f}, cell);
    for (int i = -6; i < 6; ++i) {
        // Each side value serves a row and a column: -6.5 gives the row at z = -6.5 and the column
        // at x = -6, 5.5 the row at z = 5.5 and the column at x = 6. That makes 48 pieces.
        for (float side : {-6.5f, 5.5f}) {
            Thing("Rail", Shape::Box({0.98f, 0.12f, 0.98f}), {i + 0.5f, 0, side}, rail);
            Thing("Rail", Shape::Box({0.98f, 0.12f, 0.98f}), {side + 0.5f, 0, static_cast<float>(i)}, rail);
        }
    }
    for (int i = 0; i < 4; ++i) {
        auto* e = Thing("Exit", Shape::Box({0.9f, 0.3f, 0.3f}), {-3.5f + 2.0f * i, 0.1f, 5.1f}, exit);
        // Gives each exit a list of two materials, the second one lit on exits 1 and 3, so the
        // frame has renderers with more than one material.
        e->setSharedMaterials({exit, i % 2 ? lit : exit});
    }
    // Heads lead their cars along the rails: two trains on the bottom rail, two on the top, one on the left.
    struct Train {
        // x and z place the head, dx and dz lead from one car to the next, and yaw turns all four
        // alike. Train 0 stands at x = -2.5, -3.5, -4.5 and -5.5 on z = -6.5.
        float x, z, dx, dz, yaw;
    } trains[5] = {{-2.5f, -6.5f, -1, 0, 90}, {3.5f, -6.5f, -1, 0, 90}, {-5.5f, 5.5f, 1, 0, -90},
                   {0.5f, 5.5f, 1, 0, -90}, {-6.0f, -1, 0, -1, 0}};
    for (int t = 0; t < 5; ++t) {
        // One material for the four cars of a train, whereas the passengers below get one each, 40
        // in all, even where the colour repeats.
        auto m = Material::Create("Train", colours[t]);
        for (int k = 0; k < 4; ++k) {
            const Train& tr = trains[t];
            auto* car = Thing<SkinnedMeshRenderer>("Car", Shape::Box({0.8f, 0.6f, 0.9f}),
                                                   {tr.x + tr.dx * k, 0.3f, tr.z + tr.dz * k}, m, tr.yaw);
            car->gameObject().AddComponent<Animator>();
        }
    }
    for (int p = 0; p < 40; ++p) {
        auto m = Material::Create("Passenger", colours[p % 5]);
        // Eight to a row, rows 2 apart; p / 8 is an integer division and must come before the
        // multiplication. Passenger 13 is in column 5 of row 1, at x = 1.5 and z = -2.5, with
        // colour 3.
        Thing<SkinnedMeshRenderer>("Passenger", Shape::Cylinder(0.5f, 0.8f), {-3.5f + p % 8, 0.4f, -4.5f + p / 8 * 2.0f},
                                   m, 180);
    }
    for (int a = 0; a < 3; ++a) {
        auto* arrow = Thing("Arrow", Shape::Quad(0.6f, 0.6f), {-2.0f + a, 0.2f, -6.5f},
                            Material::Create("Arrow", Color::white()));
        arrow->transform().setRotation(Quat::Euler(90, 0, 0));
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* label = GameObject::Create("IceCount");
        // Given the camera's own rotation, so that the numbers 3 to 6 face it.
        label->transform().SetPositionAndRotation({-3.5f + 2.0f * i, 0.5f, 1.5f}, Camera::TopDownRotation());
        auto* text = label->AddComponent<WorldText>();
        text->setText(std::to_string(3 + i));
        text->setFontSize(40);
        text->setCharacterSize(0.015f);
    }

    auto* canvas = GameObject::Create("HUD")->AddComponent<Canvas>();
    Transform& root = canvas->transform();
    auto* bar = Rect("TopBar", root, {0.5f, 1}, {0, -60}, {540, 120});
    bar->gameObject().AddComponent<Image>()->setColor(Color::FromBytes(30, 40, 60, 220));
    // Places a text relative to the middle of the bar. Centres 180 apart and a width of 160 keep
    // 20 free between the three labels.
    auto label = [&](const std::string& name, const std::string& s, Vec2 pos, float size) {
        auto* rt = Rect(name, bar->transform(), {0.5f, 0.5f}, pos, {160, 50});
        auto* t = rt->gameObject().AddComponent<Text>();
        t->setText(s);
        t->setFontSize(size);
        t->setAlignment(TextAlignment::MiddleCenter);
    };
    label("Timer", "01:23", {0, 10}, 40);
    label("Level", "Level 12", {-180, 10}, 28);
    label("Coins", "1250", {180, 10}, 28);
    auto* progressBack = Rect("Progress", bar->transform(), {0.5f, 0.5f}, {0, -35}, {300, 16});
    progressBack->gameObject().AddComponent<Image>()->setColor(Color::FromBytes(60, 60, 70));
    // As wide as its background; the fill amount of 0.6 set below, not the size, makes it show 60
    // percent, 180 of 300.
    auto* fill = Rect("Fill", progressBack->transform(), {0.5f, 0.5f}, {0, 0}, {300, 16})
                     ->gameObject()
                     .AddComponent<Image>();
    fill->setType(Image::Type::Filled);
    fill->setFillAmount(0.6f);
    fill->setColor(Color::FromBytes(90, 200, 90));
    for (int b = 0; b < 3; ++b) {
        // Anchored to the bottom middle, with centres at -150, 0 and 150; the width of 120 leaves
        // 30 between buttons.
        auto* rt = Rect("Button", root, {0.5f, 0}, {-150.0f + 150 * b, 80}, {120, 80});
        rt->gameObject().AddComponent<Image>()->setColor(Color::FromBytes(240, 150, 40));
        rt->gameObject().AddComponent<Button>();
        auto* t = Rect("Label", rt->transform(), {0.5f, 0.5f}, {0, 0}, {120, 80})->gameObject().AddComponent<Text>();
        t->setText(b == 0 ? "Retry" : b == 1 ? "Hint" : "Settings");
        t->setFontSize(24);
        t->setAlignment(TextAlignment::MiddleCenter);
        t->setColor(Color::black());
    }
}

/// The software rasteriser drawing a whole level frame at the game's window size.
void BM_OffscreenLevelFrame(benchmark::State& state) {
    World world;
    world.scenes().CreateScene("Level");
    // Set before the level is built and its frames run, so the HUD is laid out for the size of the
    // target.
    Screen::SetResolution(kWidth, kHeight);
    OffscreenTarget target(kWidth, kHeight);
    FramePainter painter(target);
    BuildLevel();
    // Lets the new components go through their first frames before anything is drawn.
    world.RunFrames(2);
    painter.Draw(kWidth, kHeight);  // textures of the texts made once, as in play
    for (auto _ : state) {
        painter.Draw(kWidth, kHeight);
        // Reading a pixel keeps the compiler from treating the drawing as unused work.
        benchmark::DoNotOptimize(target.At(0, 0));
    }
    // With the variable set, the last frame is saved as a picture to that path, after the timed
    // loop. Repetitions write to the same path, so the last one stays.
    if (const char* out = std::getenv("TRAINPUZZLE_BENCH_SHOT")) target.SavePng(out);
}
BENCHMARK(BM_OffscreenLevelFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace platform
