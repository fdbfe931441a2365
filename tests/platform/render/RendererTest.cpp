/*
 * Covers what renderers, sprites and particle systems report about themselves: material lists,
 * world bounds, native sizes, and the particles alive at a given moment. The particle tests build
 * effects through a small fixture, start and stop them, and step the world by frames of 1/60 s,
 * comparing the result with times worked out by hand. Effects begin to play as soon as their
 * component is added, so a test that wants its own settings in the first burst stops the effect,
 * sets the fields and plays it again.
 */
#include "platform/ExpectVec.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/math/Random.h"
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
    // Materials are compared by identity below, so the list must hold the very same assets after
    // it is assigned back.
    r->setSharedMaterials({body, frame});

    // Put the selected look at index 1 the way the game does: copy, change, assign back.
    auto list = r->sharedMaterials();
    list[1] = selected;
    EXPECT_EQ(r->sharedMaterials()[1], frame) << "the copy is not the renderer's list";
    r->setSharedMaterials(list);
    ASSERT_EQ(r->materialCount(), 2u);
    EXPECT_EQ(r->sharedMaterials()[0], body);
    EXPECT_EQ(r->sharedMaterials()[1], selected);
    // material() is the entry at index 0, which the new look at index 1 leaves alone.
    EXPECT_EQ(r->material(), body);

    // Index 0 alone changes through setMaterial; an identical-looking material is another asset.
    auto twin = Material::Create("Body", Color::red());
    // Same name and colour as body, so just the identity checks can tell that the entry was
    // replaced.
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
    // A lookup by the base type finds the derived component, while the sibling type MeshRenderer
    // on the next line does not match it.
    EXPECT_EQ(skin->gameObject().GetComponent<Renderer>(), skin);
    EXPECT_EQ(skin->gameObject().GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransformIncludingInactiveObjects) {
    GameObject* level = Make("Level");
    level->transform().setPosition({0, 0, 10});
    // The parent's scale also stretches the child's offset: local x = 1 ends up at world x = 2.
    level->transform().setLocalScale({2, 2, 2});
    GameObject* board = Make("Board", &level->transform());
    board->transform().setLocalPosition({1, 0, 0});
    board->transform().setLocalEulerAngles({0, 90, 0});
    auto* r = board->AddComponent<MeshRenderer>();
    r->setShape(Shape::Box({4, 1, 2}));

    // Turned a quarter: the 4-long side now runs along Z; doubled by the parent.
    Bounds b = r->bounds();
    // The doubled box has half sizes 4, 1 and 2; the quarter turn about Y swaps the first and
    // last.
    ExpectNear(b.center, {2, 0, 10});
    ExpectNear(b.extents, {2, 1, 4});

    // A quad is flat: no depth; an explicit local box wins over the shape's.
    GameObject* tile = Make("Tile");
    tile->transform().setEulerAngles({90, 0, 0});
    auto* q = tile->AddComponent<MeshRenderer>();
    q->setShape(Shape::Quad(3, 1));
    // Tipped by 90 degrees about X, the quad's height of 1 runs along Z and its missing depth
    // along Y.
    ExpectNear(q->bounds().extents, {1.5f, 0, 0.5f});
    // Bounds takes a centre and a size, so a size of 1 gives extents of 0.5.
    q->setLocalBounds(Bounds({0, 0, 0}, {1, 1, 1}));
    ExpectNear(q->bounds().extents, {0.5f, 0.5f, 0.5f});

    // The level's bounds over every renderer below it, inactive ones included.
    board->SetActive(false);
    GameObject* extra = Make("Extra", &level->transform());
    extra->transform().setLocalPosition({0, 0, 4});
    extra->AddComponent<SkinnedMeshRenderer>()->setShape(Shape::Disc(1));
    // The argument true asks for inactive objects too; board was just switched off and must still
    // be found, with bounds that still follow its transform.
    auto all = level->GetComponentsInChildren<Renderer>(true);
    ASSERT_EQ(all.size(), 2u);
    Bounds total = all[0]->bounds();
    total.Encapsulate(all[1]->bounds());
    // Board is centred at z = 10 and reaches 4 either way, from 6 to 14. The disc sits at 10 + 2 *
    // 4 = 18, so the union runs from 6 to 18.
    EXPECT_NEAR(total.min().z, 6, 1e-4f);
    EXPECT_NEAR(total.max().z, 18, 1e-4f);  // the disc is flat along Z
    // With neither a shape nor a local box the bounds are empty.
    EXPECT_EQ(Make("Empty")->AddComponent<MeshRenderer>()->bounds().size(), Vec3::zero());
}

TEST(SpriteTest, NativeSize) {
    auto icon = Sprite::Create("Coin", {128, 96}, "ui/coin.png");
    EXPECT_EQ(icon->nativeSize, Vec2(128, 96));
    EXPECT_EQ(icon->texture, "ui/coin.png");
    LogCapture log;
    auto bad = Sprite::Create("Broken", {-5, 10});
    // A negative side is raised to 0 and the other kept; the sprite is still created, with a
    // warning that names it.
    EXPECT_EQ(bad->nativeSize, Vec2(0, 10));
    EXPECT_TRUE(log.Contains("Broken", LogLevel::Warning));
}

// ---- Particle systems ----

class ParticleTest : public WorldFixture {
protected:
    // The effect is already playing when this returns, because play on awake is the default and
    // the component wakes as it is added.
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
    // Ends the run begun on awake, so that the Play calls below start both clocks together.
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
    // The looping clock wraps at the end of each pass: 0.517 s reads as about 0.017.
    EXPECT_LT(looping->time(), 0.5f);
    // Two more seconds, or four further passes for the looping effect; the finished one must not
    // come back.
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
    // Play reaches the active child but does not wake an effect on an inactive object.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    // Passing false limits the stop to this system, so the child plays on.
    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());

    ParticleSystem* manual = Effect("Manual", 1, false);
    // It started on awake before the flag could be cleared, hence the stop first. The switch off
    // and on then shows that activation does not start it.
    manual->Stop();
    manual->playOnAwake = false;
    manual->gameObject().SetActive(false);
    manual->gameObject().SetActive(true);
    EXPECT_FALSE(manual->isPlaying());
}

TEST_F(ParticleTest, ABurstMovesOnTheGameClockAndDiesWithinItsPass) {
    ParticleSystem* fx = Effect("Burst", 1, false);
    // The burst is made inside Play, so the settings have to be in place before it.
    fx->Stop();
    fx->maxParticles = 12;
    fx->startSpeed = 3;
    fx->startLifetime = 2;  // longer than the pass: cut to it
    fx->Play();
    ASSERT_EQ(fx->particles().size(), 12u);
    // A copy of the particles at birth: their velocities predict where each one must be later.
    auto born = fx->particles();
    for (const auto& p : born) {
        EXPECT_EQ(p.position, Vec3::zero());
        EXPECT_LE(p.velocity.magnitude(), 3.0f + 1e-4f);
        // Speeds are spread between half of startSpeed and the whole of it, here 1.5 to 3.
        EXPECT_GE(p.velocity.magnitude(), 1.5f - 1e-4f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    Step(6);  // 0.1 s
    ASSERT_EQ(fx->particles().size(), 12u);
    for (size_t i = 0; i < born.size(); ++i) {
        // Velocity stays constant, so the distance covered is velocity times elapsed time; the
        // order of the list must not have changed either.
        ExpectNear(fx->particles()[i].position, born[i].velocity * 0.1f);
        EXPECT_LT(fx->particles()[i].alpha(), 1.0f);
    }

    // Game time, not real time: a paused clock holds them.
    world().setTimeScale(0);
    Step(30);
    ExpectNear(fx->particles()[0].position, born[0].velocity * 0.1f);
    // The 30 paused frames count for nothing: the pass is still at 0.1 s.
    world().setTimeScale(1);

    // They die one by one, the shortest lives first; none outlives the pass.
    size_t before = fx->particles().size();
    Step(48);  // 0.9 s
    EXPECT_LT(fx->particles().size(), before);
    // In total 6 + 48 + 7 = 61 frames, or 1.017 s of game time, just past the one-second pass.
    Step(7);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->particles().empty());
    EXPECT_TRUE(ParticleSystem::allWithParticles().empty());
}

TEST_F(ParticleTest, EveryRunShowsTheSameParticlesAndTheSharedGeneratorIsUntouched) {
    // Each call makes a fresh system with the same history of plays, one on awake and one by Play,
    // so the seed is the only setting that differs between runs. That matters because a replay of
    // the same system gives a different burst.
    auto burst = [&](uint32_t seed) {
        ParticleSystem* fx = Effect("Burst", 1, false);
        fx->Stop();
        fx->seed = seed;
        Random::InitState(7);
        const uint32_t next = Random::NextUInt();
        // Rewinds the shared generator after peeking at its next number. If Play drew from it, the
        // draw after Play would no longer match.
        Random::InitState(7);
        fx->Play();
        EXPECT_EQ(Random::NextUInt(), next) << "the game's draws stay their own";
        Step(3);
        std::vector<Vec3> out;
        for (const auto& p : fx->particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(burst(1), burst(1));
    EXPECT_NE(burst(1), burst(2));

    // A replay of the same system differs from its first play, and a looping one bursts anew each pass.
    ParticleSystem* glow = Effect("Glow", 0.5f, true);
    glow->startLifetime = 0.4f;
    glow->Play();
    auto first = glow->particles()[0].velocity;
    glow->Play();
    EXPECT_NE(glow->particles()[0].velocity, first);
    // 27 frames are 0.45 s: past the longest life of 0.4 s but still inside the 0.5 s pass, so
    // nothing is alive. Four more frames reach 0.517 s and the next pass.
    Step(27);
    EXPECT_TRUE(glow->particles().empty());
    Step(4);
    EXPECT_EQ(glow->particles().size(), static_cast<size_t>(glow->maxParticles)) << "a new pass's burst";
}

TEST_F(ParticleTest, ParticlesGoWithAStopADeactivationOrTheObject) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem*)> end;
    } cases[] = {
        {"stopped", [](ParticleSystem* p) { p->Stop(); }},
        {"its parent stopped", [](ParticleSystem* p) { p->transform().parent()->gameObject().GetComponent<ParticleSystem>()->Stop(); }},
        {"deactivated", [](ParticleSystem* p) { p->gameObject().SetActive(false); }},
        {"disabled", [](ParticleSystem* p) { p->SetEnabled(false); }},
        {"its object destroyed", [](ParticleSystem* p) { GameObject::Destroy(&p->gameObject()); }},
        {"its parent destroyed at once", [](ParticleSystem* p) { GameObject::DestroyImmediate(&p->transform().parent()->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* root = Effect("Win", 2, false);
        ParticleSystem* fx = Effect("Confetti", 2, false, &root->transform());
        // The cases may destroy either object, so both are watched through references that read as
        // null afterwards instead of through raw pointers.
        Ref<ParticleSystem> ref(fx), rootRef(root);
        Step(2);
        // Counts the particles' owners across the whole world, so it relies on the previous case
        // having removed its objects.
        ASSERT_EQ(ParticleSystem::allWithParticles().size(), 2u);
        c.end(fx);
        Step(2);
        auto alive = ParticleSystem::allWithParticles();
        // For a destroyed system ref.get() is null, and the list must not hold a null entry
        // either.
        EXPECT_EQ(std::count(alive.begin(), alive.end(), ref.get()), 0);
        if (ParticleSystem* still = ref.get()) {
            EXPECT_TRUE(still->particles().empty());
        }
        // Removes what is left of the pair before the next case; the root is already gone when the
        // case destroyed it.
        if (ParticleSystem* r = rootRef.get()) GameObject::DestroyImmediate(&r->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace platform
