#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/WorldFixture.h"

namespace Varno::testing {

/// A world with one empty scene, plus a helper that registers and loads named scenes.
class VarnoFixture : public platform::testing::WorldFixture {
protected:
    /// Registers a scene once; later calls with the same name keep the first builder.
    void Register(const std::string& name, std::function<void(platform::Scene&)> builder) {
        auto& sm = world().scenes();
        if (sm.GetBuildIndex(name) < 0) sm.RegisterScene(name, std::move(builder));
    }
    platform::Scene* Load(const std::string& name) { return world().scenes().LoadScene(name); }
};

}  // namespace Varno::testing
