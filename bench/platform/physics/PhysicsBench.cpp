/*
 * Times pointer picks and the trigger pass of the physics system on reproducible fields of
 * scattered, turned boxes. Field builds a world from a fixed seed, so the same count, trigger flag
 * and density give the same layout on each run. The two pick benchmarks share that layout and the
 * 64 rays of PickRays, one asking Physics and the other a Box2D tree, which is compiled in when
 * Box2D is available. The trigger benchmark moves its boxes and steps the physics in turn.
 */
#include <benchmark/benchmark.h>
#if TRAINPUZZLE_HAVE_BOX2D
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>
#endif

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/physics/Physics.h"
#include "platform/core/World.h"

namespace platform {
namespace {

/// A world holding count unit boxes scattered over a square board on the ground.
struct Field {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<BoxCollider*> boxes;
    // Movement per step, not per second: the trigger benchmark adds it to the position as it is.
    std::vector<Vec3> velocity;
    float side;

    // The side follows from the density, so more boxes mean a larger board and not a more crowded
    // one: at 0.2, 1000 boxes get a side of about 70.7 and 10000 about 223.6.
    Field(int count, bool triggers, float density) : side(std::sqrt(count / density)) {
        world->scenes().CreateScene("Bench");
        uint32_t seed = 12345;
        // Unsigned overflow wraps, as the generator needs. The upper 24 bits fit a float exactly,
        // so the result lies in [0, 1) and never rounds up to 1.
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / float(1 << 24);
        };
        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("Box");
            // The order of the draws is part of the layout: x, z, turn, then the two velocities.
            // Braces evaluate from left to right, which plain call arguments would not promise.
            o->transform().setPosition({next() * side, 0, next() * side});
            o->transform().setEulerAngles({0, next() * 90, 0});
            auto* box = o->AddComponent<BoxCollider>();
            // When triggers are asked for, the boxes with even index become triggers, half of
            // them.
            box->setIsTrigger(triggers && i % 2 == 0);
            boxes.push_back(box);
            velocity.push_back(Vec3{next() - 0.5f, 0, next() - 0.5f} * 0.2f);
        }
    }
};

/// Pick rays straight down over the board, as a pointer pick from the top-down camera does.
std::vector<Ray> PickRays(const Field& field) {
    std::vector<Ray> rays;
    for (int i = 0; i < 64; ++i) {
        // 37 and 11 are odd and so share no factor with 64: over the 64 rays u and v each take
        // every multiple of 1/64 once. Ray 2 gets u = 74 % 64 / 64 = 10/64 and v = 22/64.
        float u = (i * 37 % 64) / 64.0f, v = (i * 11 % 64) / 64.0f;
        rays.emplace_back(Vec3{u * field.side, 30, v * field.side}, Vec3::down());
    }
    return rays;
}

/// A pointer pick among count boxes turned about the vertical: the nearest hit.
void BM_PickAmongTurnedBoxes(benchmark::State& state) {
    Log::SetQuiet(true);
    Field field(static_cast<int>(state.range(0)), false, 0.2f);
    Physics& physics = field.world->system<Physics>();
    const std::vector<Ray> rays = PickRays(field);
    size_t i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        hits += physics.RaycastNearest(rays[i++ % rays.size()], Physics::kInfinity, LayerMask::kEverything, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PickAmongTurnedBoxes)->Arg(1000)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);

#if TRAINPUZZLE_HAVE_BOX2D
/// The same boxes and picks in Box2D's dynamic tree, seen from above: a query of the point, and
/// the polygon's point test for each box the tree offers (the first that holds the point ends it).
void BM_PickAmongTurnedBoxesBox2D(benchmark::State& state) {
    Log::SetQuiet(true);
    Field field(static_cast<int>(state.range(0)), false, 0.2f);
    struct Shape {
        b2PolygonShape polygon;
        b2Transform pose;
    };
    // Sized up front and never grown, because the tree keeps pointers to the elements.
    std::vector<Shape> shapes(field.boxes.size());
    b2DynamicTree tree;
    for (size_t k = 0; k < field.boxes.size(); ++k) {
        const Collider::WorldBox box = field.boxes[k]->worldBox();
        Shape& s = shapes[k];
        // SetAsBox takes half extents, which the lengths of the box's axes supply. World x and z
        // become Box2D's x and y.
        s.polygon.SetAsBox(box.axes[0].magnitude(), box.axes[2].magnitude());
        s.pose.Set(b2Vec2(box.center.x, box.center.z), std::atan2(box.axes[0].z, box.axes[0].x));
        b2AABB aabb;
        s.polygon.ComputeAABB(&aabb, s.pose, 0);
        tree.CreateProxy(aabb, &s);
    }
    struct Picker {
        const b2DynamicTree* tree;
        b2Vec2 point;
        const Shape* hit = nullptr;
        bool QueryCallback(int32 proxy) {
            const auto* s = static_cast<const Shape*>(tree->GetUserData(proxy));
            // The tree offers boxes by their enlarged bounds, so the exact test decides. Returning
            // true goes on with the query, false ends it.
            if (!s->polygon.TestPoint(s->pose, point)) return true;
            hit = s;
            return false;
        }
    };
    const std::vector<Ray> rays = PickRays(field);
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[i++ % rays.size()];
        Picker picker{&tree, b2Vec2(ray.origin.x, ray.origin.z)};
        b2AABB at;
        // Bounds of zero size turn the area query into a point query.
        at.lowerBound = at.upperBound = picker.point;
        tree.Query(&picker, at);
        hits += picker.hit != nullptr;
        benchmark::DoNotOptimize(picker.hit);
    }
    state.counters["hitRate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PickAmongTurnedBoxesBox2D)->Arg(1000)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);
#endif

// 250 triggers and 250 plain boxes drift over a board of side 50. Moving them is timed together
// with the physics step.
void BM_TriggerPassFiveHundredMovingBoxes(benchmark::State& state) {
    Log::SetQuiet(true);
    Field field(500, true, 0.2f);
    Physics& physics = field.world->system<Physics>();
    for (auto _ : state) {
        for (size_t k = 0; k < field.boxes.size(); ++k) {
            Transform& t = field.boxes[k]->transform();
            Vec3 p = t.position() + field.velocity[k];
            // The box is still placed past the edge; the turned velocity brings it back on the
            // next step. From 0.05 with -0.1 it goes to -0.05, then to 0.05 again.
            if (p.x < 0 || p.x > field.side) field.velocity[k].x = -field.velocity[k].x;
            if (p.z < 0 || p.z > field.side) field.velocity[k].z = -field.velocity[k].z;
            t.setPosition(p);
        }
        physics.FixedStep();
    }
    // The count after the last step, not a sum over the run.
    state.counters["overlaps"] = double(physics.overlapCount());
}
BENCHMARK(BM_TriggerPassFiveHundredMovingBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
