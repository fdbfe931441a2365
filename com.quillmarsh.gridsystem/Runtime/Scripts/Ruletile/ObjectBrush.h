/*
 * Declares a tile rule whose whole state is one template, given at construction or set later
 * through the public field.
 */
#pragma once
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/BaseRuleTile.h"

namespace QM::GridSystem::Ruletile {

/// The trivial rule: the same template everywhere, never turned.
class ObjectBrush : public BaseRuleTile {
public:
    platform::Prefab objectToPaint;

    ObjectBrush() = default;
    // Explicit, so a bare template is not silently converted into a rule.
    explicit ObjectBrush(platform::Prefab object) : objectToPaint(std::move(object)) {}

    RuleTilePrefabResult GetPrefabForPosition(int x, int y, const PlacedTiles& placedTiles,
                                              const SelectedCells& selectedCells) const override;
};

}  // namespace QM::GridSystem::Ruletile
