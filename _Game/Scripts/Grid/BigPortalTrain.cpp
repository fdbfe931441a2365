/*
 * Releases queued trains one at a time onto the cell in front of the portal. Start works out that
 * exit cell and its world position, then sends out the first train. Update afterwards waits until
 * the tracked train has left and nothing holds the cell, refreshes the counter and calls
 * SpawnCharacter again. Once the queue is empty, the same path removes the portal's rail instead.
 */
#include "_Game/Scripts/Grid/BigPortalTrain.h"

#include <numbers>

#include "_Game/Scripts/Component/CountBlock.h"
#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainDef.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Game/Scripts/TrainTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Game::Scripts::Grid {

using platform::Quat;
using platform::Vec3;

void BigPortalTrain::Author(MoveDirection direction, std::vector<ColorType> queue) {
    moveDirection = direction;
    colors = std::move(queue);
}

void BigPortalTrain::SetParts(platform::Transform* model, Scripts::Component::CountBlock* counter) {
    visual = model;
    countBlock = counter;
}

platform::Transform* BigPortalTrain::Visual() const { return visual.get(); }
Scripts::Component::CountBlock* BigPortalTrain::CountBlock() const { return countBlock.get(); }
Train* BigPortalTrain::CurrentTrain() const { return train.get(); }

void BigPortalTrain::ShowCount() {
    if (auto* counter = countBlock.get()) counter->_countBlock = static_cast<int>(colors.size());
}

void BigPortalTrain::Start() {
    BigCell::Start();
    _global = RuleController::GridGlobal::Instance();
    // The counter is written before the release, so it includes the train about to come out. With
    // three colours, Start shows 3 and leaves two queued; the next release shows 2.
    ShowCount();
    // SpawnCharacter reads both the exit cell and its world position, so they must be set before
    // it runs.
    girdPosTrain = currentNode + ToVec(moveDirection);
    if (auto* level = _global.get()) posTrain = level->GetWorldPosition(girdPosTrain.x, girdPosTrain.y, true);
    SpawnCharacter();
}

void BigPortalTrain::Update() {
    RuleController::GridGlobal* level = _global.get();
    if (!level) return;
    if (Train* t = train.get()) {
        // Cleared where it was released, it has left the level once it has hopped off.
        const bool gone = t->IsClear && !t->gameObject().activeSelf();
        if (!gone && !IsCheck()) return;
        // Forgetting the train here means that later frames go straight to the test below, even
        // while something else holds the exit cell.
        train = nullptr;
    }
    if (level->IsHeld(girdPosTrain, nullptr)) return;
    ShowCount();
    if (colors.empty()) RemoveOwnRail();
    SpawnCharacter();
}

void BigPortalTrain::RemoveOwnRail() {
    RuleController::GridGlobal* level = _global.get();
    // Update comes here again and again once the queue is empty; without a rail on the cell this
    // returns at once.
    if (!level || !level->HasRail(currentNode)) return;
    // The tiles are gathered before the removal, because afterwards their entries may no longer be
    // in the list.
    std::vector<platform::Ref<platform::GameObject>> pieces;
    for (const auto& entry : level->PlacedRailList())
        if (entry.position == currentNode) pieces.push_back(entry.tile);
    level->RemoveRail(currentNode);
    if (level->HasRail(currentNode)) return;
    for (const auto& piece : pieces)
        if (platform::GameObject* o = piece.get()) o->SetActive(false);
}

void BigPortalTrain::SpawnCharacter() {
    if (colors.empty()) return;
    const ColorType color = colors.front();
    // The colour leaves the queue before the lookups below, so a colour without a recipe is passed
    // over and a later call takes the next one.
    colors.erase(colors.begin());
    RuleController::GridGlobal* level = _global.get();
    const TrainDef* recipe = Data::DataColor::Instance().GetTrain(color);
    if (!level || !recipe) return;
    // Works on a copy, so the shared recipe for this colour keeps its own head and facing.
    TrainDef def = *recipe;
    def.color = color;
    def.head = girdPosTrain;
    // The head keeps its template's own turn; the train object's rotation gives the facing.
    def.facing = MoveDirection::Up;
    platform::GameObject* o = TrainTemplate::Make(def, level->CellSize())
                                  .Instantiate(posTrain, RotationFor(moveDirection), &level->transform());
    Train* made = o ? o->GetComponent<Train>() : nullptr;
    if (!made) return;
    // Update and IsCheck follow this reference to tell when the exit cell is free again.
    train = made;
    level->AddTrain(made);
}

bool BigPortalTrain::IsCheck() const {
    const Train* t = train.get();
    // A train without cars counts as not yet gone, which holds back the next release.
    if (!t || t->All().empty()) return false;
    for (const auto& car : t->All())
        if (car && car->GridPos() == girdPosTrain) return false;
    return true;
}

Quat BigPortalTrain::RotationFor(MoveDirection direction) {
    constexpr float pi = std::numbers::pi_v<float>;
    float angle = 0;
    switch (direction) {
        case MoveDirection::Up:
            angle = 0;
            break;
        case MoveDirection::Down:
            angle = pi;
            break;
        case MoveDirection::Left:
            angle = -pi / 2;
            break;
        case MoveDirection::Right:
            angle = pi / 2;
            break;
        default:
            return Quat::identity();
    }
    // AngleAxis takes degrees: Left gives -pi/2 * 180 / pi = -90, Down gives 180.
    return Quat::AngleAxis(angle * 180 / pi, Vec3::up());
}

void BigPortalTrain::SetDirection() { TurnModelToFace(visual.get(), moveDirection); }

}  // namespace Game::Scripts::Grid
