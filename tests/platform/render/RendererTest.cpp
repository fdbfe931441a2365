#include "platform/ExpectVec.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

using testing::ExpectNear;

using testing::WorldFixture;
using RendererTest = WorldFixture;

TEST_F(RendererTest, MaterialArrayIsACopyUntilAssignedBack) {
    auto body = Material::Create("Body", Color::red());
    auto frame = Material::Create("Frame", Color::gray());
    auto selected = Material::Create("Selected", Color::yellow());
    auto* r = Make("Gate")->AddComponent<MeshRenderer>();
    r->setSharedMaterials({body, frame});

    // Put the selected look at index 1 the way the game does: copy, change, assign back.
    auto list = r->sharedMaterials();
    list[1] = selected;
    EXPECT_EQ(r->sharedMaterials()[1], frame) << "the copy is not the renderer's list";
    r->setSharedMaterials(list);
    ASSERT_EQ(r->materialCount(), 2u);
    EXPECT_EQ(r->sharedMaterials()[0], body);
    EXPECT_EQ(r->sharedMaterials()[1], selected);
    EXPECT_EQ(r->material(), body);

    // Index 0 alone changes through setMaterial; an identical-looking material is another asset.
    auto twin = Material::Create("Body", Color::red());
    r->setMaterial(twin);
    EXPECT_EQ(r->material(), twin);
    EXPECT_NE(r->material(), body);
    EXPECT_EQ(r->sharedMaterials()[1], selected);
    EXPECT_EQ(r->color(), Color::red());

    // No materials: the first one is added, and the shape's colour shows until then.
    auto* skin = Make("Passenger")->AddComponent<SkinnedMeshRenderer>();
    skin->setShape(Shape::Cylinder(0.5f, 1.8f, Color::blue()));
    EXPECT_EQ(skin->material(), nullptr);
    EXPECT_EQ(skin->color(), Color::blue());
    skin->setMaterial(selected);
    EXPECT_EQ(skin->materialCount(), 1u);
    EXPECT_EQ(skin->color(), selected->color());
    EXPECT_EQ(Make("Other")->GetComponentInChildren<Renderer>(), nullptr);
    EXPECT_EQ(skin->gameObject().GetComponent<Renderer>(), skin);
    EXPECT_EQ(skin->gameObject().GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransformIncludingInactiveObjects) {
    GameObject* level = Make("Level");
    level->transform().setPosition({0, 0, 10});
    level->transform().setLocalScale({2, 2, 2});
    GameObject* board = Make("Board", &level->transform());
    board->transform().setLocalPosition({1, 0, 0});
    board->transform().setLocalEulerAngles({0, 90, 0});
    auto* r = board->AddComponent<MeshRenderer>();
    r->setShape(Shape::Box({4, 1, 2}));

    // Turned a quarter: the 4-long side now runs along Z; doubled by the parent.
    Bounds b = r->bounds();
    ExpectNear(b.center, {2, 0, 10});
    ExpectNear(b.extents, {2, 1, 4});

    // A quad is flat: no depth; an explicit local box wins over the shape's.
    GameObject* tile = Make("Tile");
    tile->transform().setEulerAngles({90, 0, 0});
    auto* q = tile->AddComponent<MeshRenderer>();
    q->setShape(Shape::Quad(3, 1));
    ExpectNear(q->bounds().extents, {1.5f, 0, 0.5f});
    q->setLocalBounds(Bounds({0, 0, 0}, {1, 1, 1}));
    ExpectNear(q->bounds().extents, {0.5f, 0.5f, 0.5f});

    // The level's bounds over every renderer below it, inactive ones included.
    board->SetActive(false);
    GameObject* extra = Make("Extra", &level->transform());
    extra->transform().setLocalPosition({0, 0, 4});
    extra->AddComponent<SkinnedMeshRenderer>()->setShape(Shape::Disc(1));
    auto all = level->GetComponentsInChildren<Renderer>(true);
    ASSERT_EQ(all.size(), 2u);
    Bounds total = all[0]->bounds();
    total.Encapsulate(all[1]->bounds());
    EXPECT_NEAR(total.min().z, 6, 1e-4f);
    EXPECT_NEAR(total.max().z, 18, 1e-4f);  // the disc is flat along Z
    EXPECT_EQ(Make("Empty")->AddComponent<MeshRenderer>()->bounds().size(), Vec3::zero());
}

TEST(SpriteTest, NativeSize) {
    auto icon = Sprite::Create("Coin", {128, 96}, "ui/coin.png");
    EXPECT_EQ(icon->nativeSize, Vec2(128, 96));
    EXPECT_EQ(icon->texture, "ui/coin.png");
    LogCapture log;
    auto bad = Sprite::Create("Broken", {-5, 10});
    EXPECT_EQ(bad->nativeSize, Vec2(0, 10));
    EXPECT_TRUE(log.Contains("Broken", LogLevel::Warning));
}

// ---- Particle systems ----

class ParticleTest : public WorldFixture {
protected:
    ParticleSystem* Effect(const char* name, float duration, bool loop, Transform* parent = nullptr) {
        auto* p = Make(name, parent)->AddComponent<ParticleSystem>();
        p->setDuration(duration);
        p->setLoop(loop);
        return p;
    }
};

TEST_F(ParticleTest, PlaysForItsDurationUnlessItLoops) {
    ParticleSystem* once = Effect("Burst", 0.5f, false);
    ParticleSystem* looping = Effect("Glow", 0.5f, true);
    EXPECT_TRUE(once->isPlaying()) << "plays on awake by default";
    once->Stop();
    looping->Stop();
    EXPECT_FALSE(once->isPlaying());

    once->Play();
    looping->Play();
    Step(29);  // 0.483 s
    EXPECT_TRUE(once->isPlaying());
    Step(2);  // 0.517 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_LT(looping->time(), 0.5f);
    Step(120);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FALSE(once->isPlaying());

    // Play again restarts it from the beginning.
    int plays = once->playCount();
    once->Play();
    EXPECT_EQ(once->playCount(), plays + 1);
    EXPECT_FLOAT_EQ(once->time(), 0);
    Step(10);
    EXPECT_TRUE(once->isPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachActiveChildren) {
    ParticleSystem* root = Effect("Win", 1, false);
    ParticleSystem* child = Effect("Confetti", 1, false, &root->transform());
    ParticleSystem* hidden = Effect("Hidden", 1, false, &root->transform());
    hidden->gameObject().SetActive(false);
    EXPECT_FALSE(hidden->isPlaying()) << "deactivation stops it";
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());

    ParticleSystem* manual = Effect("Manual", 1, false);
    manual->Stop();
    manual->playOnAwake = false;
    manual->gameObject().SetActive(false);
    manual->gameObject().SetActive(true);
    EXPECT_FALSE(manual->isPlaying());
}

}  // namespace
}  // namespace platform
