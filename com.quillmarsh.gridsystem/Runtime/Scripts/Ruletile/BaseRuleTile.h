#pragma once
#include <unordered_map>
#include <unordered_set>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTilePrefabResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Int2.h"

namespace QM::GridSystem::Ruletile {

/// An authored rule that picks the template and turn for a cell from its eight neighbours.
/// Rules keep no state between calls.
class BaseRuleTile {
public:
    using PlacedTiles = std::unordered_map<platform::Int2, platform::Ref<platform::GameObject>>;
    using SelectedCells = std::unordered_set<platform::Int2>;

    virtual ~BaseRuleTile() = default;

    /// A neighbour counts as occupied when it is a key of placedTiles or a member of selectedCells.
    virtual RuleTilePrefabResult GetPrefabForPosition(int x, int y, const PlacedTiles& placedTiles,
                                                      const SelectedCells& selectedCells) const = 0;
};

}  // namespace QM::GridSystem::Ruletile
