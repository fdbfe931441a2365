/*
 * Cross-checks the running level and appends one readable line to a shared list for each mismatch.
 * Check looks up the current level and passes it to CheckCars and then CheckPassengers, which both
 * add to the same vector, so one call can report several mismatches at once. Passengers are judged
 * by comparing two views of them: the lists the boards keep and the Character objects found in the
 * scene.
 */
#include "PlayInvariants.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainSegment.h"
#include "platform/core/GameObject.h"

using Game::Scripts::Train;
using Game::Scripts::GamePlay::Character;
using platform::Int2;

namespace {

// The index counts along All(), so 0 gives the head and 2 gives "car 2" after the train's colour.
std::string CarName(const Train& train, size_t index) {
    return Game::Scripts::ToString(train.ColorType()) + (index == 0 ? " head" : " car " + std::to_string(index));
}

void CheckCars(const Game::Scripts::RuleController::GridGlobal& level, std::vector<std::string>& broken) {
    std::unordered_map<Int2, std::string> standing;
    int bodies = 0;
    for (const auto& ref : level.Trains()) {
        const Train* train = ref.get();
        if (!train || train->IsClear) continue;
        for (const auto& body : train->Bodies()) bodies += body ? 1 : 0;
        for (size_t i = 0; i < train->All().size(); ++i) {
            const auto* car = train->All()[i].get();
            // An empty slot is skipped but still uses up its index, so the cars behind it keep
            // their place in the name.
            if (!car) continue;
            const std::string name = CarName(*train, i);
            // emplace keeps the first car of a cell, so later ones are reported against that one:
            // three cars on one cell give two lines.
            if (auto [it, fresh] = standing.emplace(car->GridPos(), name); !fresh)
                broken.push_back("cell " + car->GridPos().ToString() + " holds the " + it->second + " and the " + name);
        }
    }
    // The counter is rounded before the comparison, so 11.999 matches 12 bodies. Without a play
    // controller there is no counter, and the check is skipped.
    if (const auto* play = Game::Scripts::Controller::GamePlayController::Instance();
        play && std::lround(play->CurrentCountBody()) != bodies)
        broken.push_back("the body-car counter says " + std::to_string(std::lround(play->CurrentCountBody())) +
                         ", the uncleared trains have " + std::to_string(bodies));
}

void CheckPassengers(const Game::Scripts::RuleController::GridGlobal& level, std::vector<std::string>& broken) {
    // How often a passenger appears over all the boards' lists. Twice on one list counts 2, the
    // same as once on two boards.
    std::unordered_map<const Character*, int> listed;
    if (const auto* boards = level.Board())
        for (const auto& board : boards->Boards())
            if (board)
                for (const auto& [color, list] : board->Characters())
                    for (const auto& c : list)
                        if (c) ++listed[c.get()];

    std::unordered_set<const Game::Scripts::Grid::SmallCell*> taken;
    int boarding = 0;
    for (const Character* c : platform::GameObject::FindObjectsOfType<Character>(true)) {
        const std::string name = "the " + Game::Scripts::ToString(c->ColorType()) + " passenger of cell " +
                                 c->Position().ToString();
        const int lists = listed.contains(c) ? listed[c] : 0;
        if (c->HasTrain) {
            ++boarding;
            if (lists != 0) broken.push_back(name + " has a seat and still waits on a board");
            continue;
        }
        if (lists != 1) {
            broken.push_back(name + " waits on " + std::to_string(lists) + " board lists");
            continue;
        }
        // This comes after the list check, so a passenger in a portal must still be on exactly one
        // list; just the cell tests below are left out.
        if (c->IsInPortal) continue;  // in the portal or sliding out of it onto its cell
        const auto* cell = c->CellCharacter();
        const auto* board = c->BoardCharacter();
        // The null tests stand before the operands that dereference cell and board. The cell must
        // also be the very object the board returns for the passenger's position, not merely an
        // occupied one.
        if (!cell || !cell->IsCharacter || !board || board->GetSmallCell(c->Position()) != cell)
            broken.push_back(name + " waits, but not on its cell");
        else if (!taken.insert(cell).second)
            broken.push_back(name + " shares its cell with another passenger");
    }

    int reserved = 0;
    for (const auto* seat : platform::GameObject::FindObjectsOfType<Game::Scripts::PosCharacter>(true)) {
        reserved += seat->IsHasCharacter ? 1 : 0;
        if (seat->gameObject().GetComponentsInChildren<Character>(true).size() > 1)
            broken.push_back("a seat holds more than one passenger");
    }
    // Totals are compared, not pairs: 3 reserved seats against 2 boarding passengers is reported
    // without saying which seat is the odd one.
    if (reserved != boarding)
        broken.push_back("seats reserved: " + std::to_string(reserved) +
                         ", passengers walking or seated: " + std::to_string(boarding));
}

}  // namespace

std::vector<std::string> PlayInvariants::Check() {
    std::vector<std::string> broken;
    const auto* level = Game::Scripts::RuleController::GridGlobal::Instance();
    if (!level) return broken;
    CheckCars(*level, broken);
    CheckPassengers(*level, broken);
    return broken;
}
