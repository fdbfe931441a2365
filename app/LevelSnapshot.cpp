/*
 * Copies the state of a running level into plain values, then turns them into JSON or a 64-bit
 * hash. Take reads the trains its caller passes in and gets the ending, body count and boards from
 * the game's singletons. WriteState prints all of that but the ending, and Hash puts the ending in
 * front and hashes the whole text, so a change to what WriteState prints also changes the hashes.
 */
#include "LevelSnapshot.h"

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/GamePlay/CharacterMystic.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainSegment.h"
#include "platform/io/JsonWriter.h"

using Game::Scripts::Controller::GamePlayController;

LevelSnapshot LevelSnapshot::Take(const std::vector<platform::Ref<Game::Scripts::Train>>& trains) {
    LevelSnapshot s;
    const auto* gp = GamePlayController::Instance();
    using Ending = GamePlayController::Ending;
    // Without a controller the level counts as not ended, and result and reason keep their
    // defaults.
    const Ending ending = gp ? gp->ending() : Ending::None;
    // Every ending other than None and Win is a loss; just TimeUp and TrainFull also give a
    // reason.
    if (ending != Ending::None) s.result = ending == Ending::Win ? "win" : "lose";
    if (ending == Ending::TimeUp) s.reason = "time";
    if (ending == Ending::TrainFull) s.reason = "full";
    s.bodyCount = gp ? gp->CurrentCountBody() : 0.0f;

    for (const auto& ref : trains) {
        const Game::Scripts::Train* t = ref.get();
        // Null trains are skipped, so a train's index in the snapshot can be lower than in the
        // list passed in.
        if (!t) continue;
        Train& out = s.trains.emplace_back();
        out.color = Game::Scripts::ToString(t->ColorType());
        for (const auto& car : t->All())
            if (car) out.cells.push_back(car->GridPos());
        out.forward = t->CurrentMode() == Game::Scripts::MovementMode::Forward;
        out.cleared = t->IsClear;
        out.needed = t->TotalUser();
        out.bodies = static_cast<int>(t->Bodies().size());
        // Each taken seat adds 1 across all bodies: two bodies with 3 and 1 taken seats give 4.
        for (const auto& body : t->Bodies())
            if (body)
                for (const auto& seat : body->posCharacter()) out.seats += seat && seat->IsHasCharacter;
        out.ice = t->CountUnlock();
    }

    const auto* level = Game::Scripts::RuleController::GridGlobal::Instance();
    const auto* controller = level ? level->Board() : nullptr;
    // With no board controller the snapshot still carries the ending and the trains, with boards
    // left empty.
    if (!controller) return s;
    for (const auto& ref : controller->Boards()) {
        const auto* board = ref.get();
        if (!board) continue;
        Board& out = s.boards.emplace_back();
        // Passengers keep the order of this walk, which is also their order in the JSON and so
        // affects the hash.
        for (const auto& [color, list] : board->Characters())
            for (const auto& c : list) {
                if (!c) continue;
                // The cast gives null for any other kind of character, so hidden is true just for
                // a mystic one still locked.
                const auto* mystic = dynamic_cast<const Game::Scripts::GamePlay::CharacterMystic*>(c.get());
                out.passengers.push_back(
                    {Game::Scripts::ToString(color), c->Position(), mystic && !mystic->IsUnlock()});
            }
        for (const auto& [cell, big] : board->ParentBigCell())
            if (const auto* ice = dynamic_cast<const Game::Scripts::Grid::BigCellIce*>(big.get()))
                out.ice.push_back({cell, ice->CountUnlock()});
    }
    return s;
}

// Writes keys into an object the caller has already opened and must close, as Hash does.
void LevelSnapshot::WriteState(platform::JsonWriter& w) const {
    auto cell = [&w](platform::Int2 c) { w.BeginArray().Int(c.x).Int(c.y).EndArray(); };
    w.Key("trains").BeginArray();
    for (const Train& t : trains) {
        w.BeginObject().Key("color").String(t.color).Key("cells").BeginArray();
        for (platform::Int2 c : t.cells) cell(c);
        w.EndArray().Key("mode").String(t.forward ? "Forward" : "Reverse").Key("cleared").Bool(t.cleared);
        w.Key("needed").Int(t.needed).Key("bodies").Int(t.bodies).Key("seats").Int(t.seats).Key("ice").Int(
            t.ice);
        w.EndObject();
    }
    w.EndArray().Key("boards").BeginArray();
    for (const Board& b : boards) {
        w.BeginObject().Key("passengers").BeginArray();
        for (const Passenger& p : b.passengers) {
            w.BeginObject().Key("color").String(p.color).Key("cell");
            cell(p.cell);
            // Written just when true, so a passenger without the key is not hidden.
            if (p.hidden) w.Key("hidden").Bool(true);
            w.EndObject();
        }
        w.EndArray().Key("ice").BeginArray();
        for (const Ice& i : b.ice) {
            w.BeginObject().Key("cell");
            cell(i.cell);
            w.Key("count").Int(i.count).EndObject();
        }
        w.EndArray().EndObject();
    }
    w.EndArray().Key("bodyCount").Float(bodyCount);
}

uint64_t LevelSnapshot::Hash() const {
    // The hash of the text the dump prints: whatever the dump shows apart, the hash does too.
    platform::JsonWriter w;
    // WriteState leaves these two out; without them a won and a lost level with equal trains and
    // boards would hash alike.
    w.BeginObject().Key("result").String(result).Key("reason").String(reason);
    WriteState(w);
    w.EndObject();
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    // The unsigned char matters: byte 0xE9 as a signed char is -23 and would flip the upper 56
    // bits of h in the xor. The product wraps modulo 2^64, as unsigned arithmetic defines.
    for (unsigned char c : w.str()) h = (h ^ c) * 1099511628211ull;
    return h;
}
