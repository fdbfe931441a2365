#pragma once
#include <string>

#include "_Game/Scripts/Data/LevelDef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"

namespace Game::Scripts::RuleController {
class GridGlobal;
}

namespace Game::Scripts::Data {

/// A level template of the level list: the level's authored data and the recipe that makes its
/// level object, running what an editor would have done (grid, rails, boards and their derivation, the train
/// registry).
class LevelTemplate {
public:
    explicit LevelTemplate(LevelDef def);

    const std::string& name() const { return def_.name; }
    float ConfigTime() const { return def_.ConfigTime; }
    float ConfigBody() const { return def_.ConfigBody; }
    const LevelDef& def() const { return def_; }
    const platform::Prefab& prefab() const { return prefab_; }

    /// A new level object under parent; it becomes the current level inside the call.
    RuleController::GridGlobal* Instantiate(platform::Transform* parent = nullptr) const;
    /// The recipe: fills a level object's root from the level's data.
    static void Build(platform::GameObject& root, const LevelDef& def);

private:
    LevelDef def_;
    platform::Prefab prefab_;
};

}  // namespace Game::Scripts::Data
