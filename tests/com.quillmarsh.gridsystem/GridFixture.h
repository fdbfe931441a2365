#pragma once
#include <string>

#include "platform/WorldFixture.h"
#include "platform/core/GameObject.h"
#include "platform/math/Int2.h"
#include "platform/math/Vec3.h"

namespace QM::GridSystem::testing {

/// A world with one scene, and grids made the way a scene makes them: settings first, then woken.
class GridFixture : public platform::testing::WorldFixture {
protected:
    template <class G>
    G* MakeGrid(platform::Int2 size, float cellSize = 1, platform::Vec3 position = {},
                const std::string& name = "Grid") {
        platform::GameObject* o = Make(name);
        o->SetActive(false);
        o->transform().setPosition(position);
        G* grid = o->AddComponent<G>();
        typename G::Settings settings;
        settings.gridSize = size;
        settings.cellSize = cellSize;
        grid->Configure(settings);
        o->SetActive(true);
        return grid;
    }
};

}  // namespace QM::GridSystem::testing
