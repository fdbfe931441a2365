#pragma once
#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/MoveDirection.h"
#include "platform/core/Prefab.h"
#include "platform/math/Color.h"

namespace Game::Scripts::RuleController {
class GridGlobal;
}

namespace Game::Scripts {

class Train;
struct TrainDef;

/// The recipe of a train as a level template holds it: the train object with its auto-run, the
/// head car turned to its facing, and the body-car template with its seats. Cars are sized to the
/// level's cell size and drawn in the train's colour.
///
/// Object tree of a train (names as built):
///   Train <colour> [Train, TrainInputController]
///     Head [TrainHead, trigger BoxCollider, TrainHeadAnim]: Visual [Animator] (with Front), Ice (with CountIce), CountCharacter,
///         RailVisual (ArrowUp, ArrowLeft, ArrowRight)
///     Body [TrainBody, trigger BoxCollider, TrainBodyAnim], made by the train: Visual [Animator], Top, TopFake,
///         Seats (Seat 0 …), Ice (with CountIce), RailVisual (arrows)
class TrainTemplate {
public:
    /// A template of the whole train.
    static platform::Prefab Make(const TrainDef& def, float cellSize);
    /// The body-car template of a train.
    static platform::Prefab MakeBody(ColorType color, int seats, float cellSize);
    /// Builds the train under the level object at its head's cell (not registered) and returns it.
    static Train* Build(RuleController::GridGlobal& level, const TrainDef& def);

    /// The colour cars of a colour are drawn in.
    static platform::Color ColorOf(ColorType color);
    /// The head's authored yaw for a facing, in degrees (Up is +Z, Right is +X).
    static float YawOf(MoveDirection facing);
};

}  // namespace Game::Scripts
