/*
 * The level's registry of trains answers which cells are taken, whether a train is full and
 * whether the level is won. Occupancy is not cached: the queries share one scan, AnyCar, and
 * differ in the train they leave out and in whether they read a car's present or next cell. The
 * Author methods fill the registry and the board references while the level is built, and play
 * code then adds and removes trains through the same list.
 */
#include "_Game/Scripts/RuleController/GridGlobal.h"

#include <algorithm>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/BigPortalTrain.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainTemplate.h"
#include "_Game/Scripts/TrainSegment.h"

namespace Game::Scripts::RuleController {

using platform::Int2;

::Game::Scripts::Controller::GamePlayController* GridGlobal::Controller() {
    return ::Game::Scripts::Controller::GamePlayController::Instance();
}

void GridGlobal::Awake() {
    // Set before the base's Awake, so whatever asks Instance() while the cells are built gets this
    // level and not the previous one.
    _instance = this;
    GridBase::Awake();
}

namespace {
// Answered from the cars as they stand at the call, so a cell freed or taken this frame shows at once.
template <class CellOf>
bool AnyCar(const std::vector<platform::Ref<Train>>& trains, const Train* skip, Int2 pos, CellOf cellOf) {
    for (const auto& ref : trains) {
        const Train* train = ref.get();
        // Entries whose train is gone are passed over, and a cleared train no longer blocks cells
        // even while it stays registered.
        if (!train || train == skip || train->IsClear) continue;
        for (const auto& car : train->All())
            if (const TrainSegment* c = car.get(); c && cellOf(*c) == pos) return true;
    }
    return false;
}
}  // namespace

bool GridGlobal::HasTrain(Int2 pos) const {
    return AnyCar(trains, nullptr, pos, [](const TrainSegment& c) { return c.GridPos(); });
}

bool GridGlobal::HasTrain(Int2 pos, const Train* myTrain) const {
    return AnyCar(trains, myTrain, pos, [](const TrainSegment& c) { return c.GridPos(); });
}

bool GridGlobal::HasTrainNext(Int2 pos) const {
    return AnyCar(trains, nullptr, pos, [](const TrainSegment& c) { return c.NextGridPos(); });
}

bool GridGlobal::IsHeld(Int2 pos, const Train* except) const {
    // A car between cells holds both. One moving from (2, 3) to (3, 3) matches the first scan at
    // (2, 3) and the second at (3, 3), so neither cell can be entered by another train.
    return AnyCar(trains, except, pos, [](const TrainSegment& c) { return c.GridPos(); }) ||
           AnyCar(trains, except, pos, [](const TrainSegment& c) { return c.NextGridPos(); });
}

bool GridGlobal::IsCheckTrainFull() const {
    return std::any_of(trains.begin(), trains.end(), [](const platform::Ref<Train>& t) { return t && t->IsSpawnFull(); });
}

void GridGlobal::AddTrain(Train* train) {
    // Null and repeated trains are ignored, so a caller may add without asking first and a train
    // has one entry at most.
    if (!train) return;
    for (const auto& t : trains)
        if (t.get() == train) return;
    trains.emplace_back(train);
}

void GridGlobal::RemoveTrain(Train* train) {
    // Erasing keeps the order of the remaining trains; a train that is not registered changes
    // nothing.
    auto it = std::find_if(trains.begin(), trains.end(), [train](const platform::Ref<Train>& t) { return t.get() == train; });
    if (it != trains.end()) trains.erase(it);
}

Grid::BoardController* GridGlobal::Board() const { return boardController.get(); }

void GridGlobal::RemoveCharacter(GamePlay::Character* character) {
    if (!character) return;
    if (Grid::Board* board = character->BoardCharacter()) board->RemoveCharacter(character);
}

void GridGlobal::AuthorBoards(Grid::BoardController* controller, platform::Transform* boardsParent) {
    boardController = controller;
    parentBoard = boardsParent;
}

Train* GridGlobal::AuthorTrain(const TrainDef& def) {
    Train* train = TrainTemplate::Build(*this, def);
    // AddTrain ignores a null or already registered result, so this call is harmless in both
    // cases.
    AddTrain(train);
    return train;
}

void GridGlobal::CheckWin() {
    // One uncleared train is enough to stop. An empty registry passes this loop, and the portals
    // alone then decide: one with a colour left in its list still holds back the win.
    for (const auto& t : trains)
        if (t && !t->IsClear) return;
    // The trains a portal has still to release are the level's too.
    for (const PlacedTile& entry : placedTileList())
        if (const platform::GameObject* tile = entry.tile.get())
            if (const auto* portal = tile->GetComponent<Grid::BigPortalTrain>(); portal && !portal->Colors().empty())
                return;
    if (auto* controller = Controller()) controller->OnWin();
}

}  // namespace Game::Scripts::RuleController
