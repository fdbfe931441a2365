#pragma once
#include <limits>
#include <utility>
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/Grid/ExitRoutes.h"
#include "_Game/Scripts/Grid/PosEnd.h"
#include "_Game/Scripts/MovementMode.h"
#include "_Game/Scripts/OrderedMap.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Int2.h"
#include "platform/math/Vec3.h"
#include "platform/tween/Sequence.h"

namespace Game::Scripts::RuleController {
class GridGlobal;
}
namespace Game::Scripts::Grid {
class Board;
class SmallCell;
}  // namespace Game::Scripts::Grid
namespace Game::Scripts::GamePlay {
class Character;
}

namespace Game::Scripts {

class TrainSegment;
class TrainHead;
class TrainBody;
class TrainInputController;
struct TrainDef;

/// One train: a head and up to configCountBody body cars of one colour. It links the cars into a
/// chain, chooses which end leads a move, hands move commands to the leading car and each car's
/// step to the car behind it, notices when it has come to rest, and adds body cars behind the tail,
/// counting them against the level's limit. At rest it boards passengers of its colour from the
/// boards it touches, and once all are seated and every car is closed it hops and is cleared.
class Train : public platform::Component {
public:
    using Path = std::vector<platform::Ref<Grid::SmallCell>>;

    // ---- Authored values: the template sets them before the train wakes. ----
    void Author(const TrainDef& def, TrainHead* head, platform::Prefab bodyPrefab, TrainInputController* input);
    /// Start cell of the head (a portal writes it into its template).
    platform::Int2 Pos() const { return pos; }
    void SetPos(platform::Int2 cell) { pos = cell; }
    int ConfigCountBody() const { return configCountBody; }
    /// Seats on each body car the template makes.
    int SeatsPerBody() const { return _seatsPerBody; }
    TrainInputController* InputController() const;
    /// Run the boarding check every frame; with isReloadCheckBoard, retake its snapshot each frame.
    bool ísUpdate = false;
    bool isReloadCheckBoard = false;

    // ---- State. ----
    TrainHead* Head() const;
    /// The last body car; null without body cars.
    TrainBody* Tail() const;
    bool IsSpawnFull() const { return static_cast<int>(trainBodies.size()) >= configCountBody; }
    int CountUnlock() const { return countUnlock; }
    /// Stores the ice counter: at 0 or below the train unlocks, otherwise every car shows it.
    void SetCountUnlock(int value);
    bool IsLock() const { return countUnlock > 0; }
    MovementMode CurrentMode() const { return currentMode; }
    /// Every car: the head first, then the body cars in order.
    const std::vector<platform::Ref<TrainSegment>>& All() const { return trainSegments; }
    const std::vector<platform::Ref<TrainBody>>& Bodies() const { return trainBodies; }
    Scripts::ColorType ColorType() const { return colorType; }
    /// The way the train moves: the head's facing in Forward mode, the opposite of the tail's in
    /// Reverse mode, else the last accepted step direction.
    platform::Int2 TravelDirection() const;
    /// Passengers the train still has to collect.
    int TotalUser() const { return _totalUser; }
    /// The game time at which the newest body car becomes visible.
    float LastSpawnTime() const { return _lastSpawnTime; }

    bool IsAutoMove = false;
    /// The grid direction the player points in.
    platform::Int2 InputDirection;
    /// A drag or an auto-run is moving the train.
    bool IsMoving = false;
    bool IsClear = false;
    TrainSegment* Leader() const;
    void SetLeader(TrainSegment* segment);

    // ---- Operations. ----
    /// Chooses the leading end for a drag at a world point, with some hysteresis, and the mode.
    void SetLead(platform::Vec3 point);
    void SetResetLead(bool reset) { _isResetLead = reset; }
    bool IsResetLead() const { return _isResetLead; }
    /// Stops boarding and sends a one-cell step to the leader.
    void HandleInput(platform::Int2 dir, platform::Int2 cellTarget);
    /// Starts the auto-run after a drag.
    void AutoMove();
    void UpdateTravelDirection(platform::Int2 dir) { _travelDir = dir; }
    /// Hands the cell a car is leaving to the car behind it in the direction of travel.
    void OnSegmentStepReached(TrainSegment* segment, platform::Int2 cell);
    void LinkSegments();
    /// Adds one body car behind the tail when the limits and a free cell allow.
    void SpawnBody();
    /// Whether and where a new body car can go.
    std::pair<bool, platform::Int2> IsCheckSpawnBody() const;
    void SetUnlock();
    // ---- Boarding and clearing. ----
    /// The boarding check of a stop. Nothing happens while the train is cleared or locked.
    void CheckBoard();
    /// A fresh snapshot, then the boarding check (the ice countdown asks every train).
    void ReloadBoard();
    /// One pass after another over the candidates, while a pass chooses somebody.
    void CheckCharacter();
    /// Chosen passengers bring their same-colour neighbours along in line.
    void CheckCharacter_2();
    /// The chosen passengers by path length, shortest first; equal lengths keep their order.
    void SortCharacterMove();
    /// Sends each chosen passenger to a free seat, adding body cars as seats run out; the ones
    /// without a seat go back to their cells and a retry waits for room.
    void MoveCharacter();
    /// The retry: once a body car could be placed, a fresh boarding check.
    platform::Routine MoveCharacterCoroutine();
    /// Seats not yet reserved, over every body car.
    int AvailableSlots() const;
    /// The body car for the next seat: the first that is not full, else a new one behind the tail
    /// (or the full tail when none can be added); null without body cars.
    TrainBody* GetTrainSegment();
    /// A passenger has landed in its seat.
    void OnCharacterSeated();
    /// Every body car is closed.
    bool IsCheckClear() const;
    /// Once every passenger is seated and every car closed: the cars hop one after another, then
    /// the train leaves the level and the level checks for the win.
    void HandleClear();

    const RefMap<Grid::Board, Grid::PosEnd>& DictBoard() const { return dictBoard; }
    const RefMap<GamePlay::Character, Path>& CharacterMove() const { return characterMove; }
    const std::vector<platform::Ref<GamePlay::Character>>& Characters() const { return characters; }
    bool LoadMove() const { return _loadMove; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetTotalUser(int value);
    /// Every test but the cap: a passenger this check may choose, with its path.
    bool IsEligible(GamePlay::Character* character, Path& path);
    void Choose(GamePlay::Character* character, Path path, std::vector<platform::Ref<GamePlay::Character>>& chosen);
    /// Whether choosing may go on after `chosen` choices.
    bool CapAllows(size_t chosen) const;
    /// Candidates whose cell has a free neighbour first, each group in its order.
    void ReorderCandidates();
    void RemoveChosen(const std::vector<platform::Ref<GamePlay::Character>>& chosen);

    platform::Ref<RuleController::GridGlobal> _global;
    platform::Int2 pos;
    int configCountBody = 8;
    int countUnlock = 0;
    platform::Int2 _travelDir;
    bool _loadBoard = false;
    bool _loadCharacter = false;
    bool _loadMove = false;
    platform::RoutineHandle _moveCoroutine;
    int _totalUser = 0;
    bool _isResetLead = true;
    float _lastSpawnTime = -std::numeric_limits<float>::infinity();
    Scripts::ColorType colorType = Scripts::ColorType::None;
    MovementMode currentMode = MovementMode::Forward;
    platform::Ref<TrainHead> trainHead;
    platform::Prefab trainBodyPrefab;
    int _seatsPerBody = 0;
    std::vector<platform::Ref<TrainBody>> trainBodies;
    std::vector<platform::Ref<TrainSegment>> trainSegments;
    platform::Ref<TrainInputController> trainInputController;
    platform::Ref<TrainSegment> _leader;
    RefMap<Grid::Board, Grid::PosEnd> dictBoard;
    RefMap<GamePlay::Character, Path> characterMove;
    std::vector<platform::Ref<GamePlay::Character>> characters;
    std::vector<platform::Ref<Grid::Board>> boardUpdate;
    /// The walks to this train's end cells of each board that a running check asked about, kept up
    /// to date as its choices free cells.
    std::vector<Grid::ExitRoutes> _routes;
    bool isReload = false;
    platform::Sequence _clearSeq;
};

}  // namespace Game::Scripts
