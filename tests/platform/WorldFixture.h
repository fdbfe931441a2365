#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/core/World.h"

namespace platform::testing {

/// A fresh world with one empty loaded scene; steps frames at 1/60 s and captures the log.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<World>();
        scene_ = world_->scenes().CreateScene("Test");
    }
    void TearDown() override {
        world_.reset();
    }

    World& world() { return *world_; }
    Scene& scene() { return *scene_; }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) { world_->RunFrames(frames, dt); }
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent);
    }

    LogCapture log_;

private:
    std::unique_ptr<World> world_;
    Scene* scene_ = nullptr;
};

}  // namespace platform::testing
