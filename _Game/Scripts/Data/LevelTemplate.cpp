/*
 * Turns a level's authored data into a live level object. The constructor wraps the data in a
 * prefab whose recipe is Build, and Instantiate has that prefab make the object under the given
 * parent.
 */
#include "_Game/Scripts/Data/LevelTemplate.h"

#include "_Game/Scripts/Data/LevelBoards.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"

namespace Game::Scripts::Data {

namespace {
/// "levels/level-1" names its object "level-1".
std::string ObjectName(const std::string& asset) {
    const size_t slash = asset.find_last_of('/');
    return slash == std::string::npos ? asset : asset.substr(slash + 1);
}
}  // namespace

// def_ is declared before prefab_, so it is already filled when the name and the lambda read it.
// The lambda keeps its own copy, so the recipe holds no pointer into this object.
LevelTemplate::LevelTemplate(LevelDef def)
    : def_(std::move(def)),
      prefab_(ObjectName(def_.name), [d = def_](platform::GameObject& root) { Build(root, d); }) {}

RuleController::GridGlobal* LevelTemplate::Instantiate(platform::Transform* parent) const {
    return prefab_.InstantiateAs<RuleController::GridGlobal>(parent);
}

void LevelTemplate::Build(platform::GameObject& root, const LevelDef& def) {
    auto* level = root.AddComponent<RuleController::GridGlobal>();
    level->ConfigTime = def.ConfigTime;
    level->ConfigBody = def.ConfigBody;
    RuleController::GridGlobal::Settings grid;
    grid.gridSize = def.gridSize;
    grid.cellSize = def.cellSize;
    level->AuthorGrid(grid);
    for (const platform::Int2& cell : def.rails) level->AuthorRail(cell);
    LevelBoards::Build(*level, def);
    for (const TrainDef& train : def.trains) level->AuthorTrain(train);
}

}  // namespace Game::Scripts::Data
