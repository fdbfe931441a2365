#pragma once
#include <string>
#include <vector>

#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainDef.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainSegment.h"
#include "platform/WorldFixture.h"
#include "platform/core/Prefab.h"

namespace Game::testing {

/// A level built from an ASCII map, the way a level file authors one: '#' is a rail cell, anything
/// else no rail. The first row is the top of the grid (highest y); x runs left to right.
class LevelFixture : public platform::testing::WorldFixture {
protected:
    using GridGlobal = Scripts::RuleController::GridGlobal;

    GridGlobal* Build(const std::vector<std::string>& rows, const std::vector<Scripts::TrainDef>& trains = {},
                      float cellSize = 1) {
        const int h = static_cast<int>(rows.size());
        const int w = h ? static_cast<int>(rows[0].size()) : 0;
        platform::Prefab level("Level", [&](platform::GameObject& root) {
            auto* g = root.AddComponent<GridGlobal>();
            g->AuthorGrid({{w, h}, cellSize});
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (rows[h - 1 - y][x] == '#') g->AuthorRail({x, y});
            for (const auto& def : trains) g->AuthorTrain(def);
        });
        level_ = level.InstantiateAs<GridGlobal>();
        Step();  // trains set themselves up before their first frame
        return level_;
    }

    GridGlobal& level() { return *level_; }
    Scripts::Train& train(size_t i = 0) { return *level_->Trains().at(i); }

    /// The cells of a train's cars, head first.
    static std::vector<platform::Int2> Cells(const Scripts::Train& t) {
        std::vector<platform::Int2> out;
        for (const auto& car : t.All()) out.push_back(car->GridPos());
        return out;
    }
    static bool AnyMoving(const Scripts::Train& t) {
        for (const auto& car : t.All())
            if (car->IsMoving()) return true;
        return false;
    }
    /// Steps until no car of the train moves (at most maxFrames).
    void StepUntilStill(const Scripts::Train& t, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && AnyMoving(t); ++i) Step();
    }

    static Scripts::TrainDef Def(platform::Int2 head, Scripts::MoveDirection facing, int bodies = 8,
                                 Scripts::ColorType color = Scripts::ColorType::Blue) {
        Scripts::TrainDef d;
        d.color = color;
        d.head = head;
        d.facing = facing;
        d.configCountBody = bodies;
        return d;
    }

private:
    GridGlobal* level_ = nullptr;
};

}  // namespace Game::testing
