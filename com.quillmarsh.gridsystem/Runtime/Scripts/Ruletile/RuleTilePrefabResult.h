#pragma once
#include <utility>

#include "platform/core/Prefab.h"
#include "platform/math/Quat.h"

namespace QM::GridSystem::Ruletile {

/// A rule's answer for one cell: the template to copy there (possibly none) and its world rotation.
struct RuleTilePrefabResult {
    platform::Prefab prefab;
    platform::Quat rotation;

    RuleTilePrefabResult() = default;
    RuleTilePrefabResult(platform::Prefab prefab_, platform::Quat rotation_)
        : prefab(std::move(prefab_)), rotation(rotation_) {}

    bool HasPrefab() const { return prefab.valid(); }
};

}  // namespace QM::GridSystem::Ruletile
