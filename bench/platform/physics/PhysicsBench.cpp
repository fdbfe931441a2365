#include <benchmark/benchmark.h>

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
    std::vector<Vec3> velocity;
    float side;

    Field(int count, bool triggers, float density) : side(std::sqrt(count / density)) {
        world->scenes().CreateScene("Bench");
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / float(1 << 24);
        };
        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("Box");
            o->transform().setPosition({next() * side, 0, next() * side});
            o->transform().setEulerAngles({0, next() * 90, 0});
            auto* box = o->AddComponent<BoxCollider>();
            box->setIsTrigger(triggers && i % 2 == 0);
            boxes.push_back(box);
            velocity.push_back(Vec3{next() - 0.5f, 0, next() - 0.5f} * 0.2f);
        }
    }
};

void BM_RaycastThousandBoxes(benchmark::State& state) {
    Log::SetQuiet(true);
    Field field(1000, false, 0.2f);
    Physics& physics = field.world->system<Physics>();
    // Pick rays straight down over the board, as a pointer pick does.
    std::vector<Ray> rays;
    for (int i = 0; i < 64; ++i) {
        float u = (i * 37 % 64) / 64.0f, v = (i * 11 % 64) / 64.0f;
        rays.emplace_back(Vec3{u * field.side, 30, v * field.side}, Vec3::down());
    }
    size_t i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        hits += physics.RaycastNearest(rays[i++ % rays.size()], Physics::kInfinity, LayerMask::kEverything, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RaycastThousandBoxes);

void BM_TriggerPassFiveHundredMovingBoxes(benchmark::State& state) {
    Log::SetQuiet(true);
    Field field(500, true, 0.2f);
    Physics& physics = field.world->system<Physics>();
    for (auto _ : state) {
        for (size_t k = 0; k < field.boxes.size(); ++k) {
            Transform& t = field.boxes[k]->transform();
            Vec3 p = t.position() + field.velocity[k];
            if (p.x < 0 || p.x > field.side) field.velocity[k].x = -field.velocity[k].x;
            if (p.z < 0 || p.z > field.side) field.velocity[k].z = -field.velocity[k].z;
            t.setPosition(p);
        }
        physics.FixedStep();
    }
    state.counters["overlaps"] = double(physics.overlapCount());
}
BENCHMARK(BM_TriggerPassFiveHundredMovingBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
