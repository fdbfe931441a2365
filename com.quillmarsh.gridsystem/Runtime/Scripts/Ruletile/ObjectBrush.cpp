/*
 * Returns objectToPaint unturned whatever the cell and its neighbours are, so the result changes
 * only when objectToPaint does.
 */
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/ObjectBrush.h"

namespace QM::GridSystem::Ruletile {

RuleTilePrefabResult ObjectBrush::GetPrefabForPosition(int, int, const PlacedTiles&,
                                                       const SelectedCells&) const {
    return {objectToPaint, platform::Quat::identity()};
}

}  // namespace QM::GridSystem::Ruletile
