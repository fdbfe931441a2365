#include "ScriptedPlay.h"

#include <cmath>
#include <optional>
#include <vector>

#include "PlayScript.h"
#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/Controller/GamePlayScene.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Game/Scripts/LogEvent.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/GamePlay/CharacterMystic.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/Data/DataManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/io/JsonWriter.h"
#include "platform/io/KeyValueStore.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/sdl/Presentation.h"
#include "platform/services/ServiceJournal.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using Game::Scripts::Train;
using Game::Scripts::Controller::GamePlayController;
using Game::Scripts::RuleController::GridGlobal;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Steps frames and watches the play: its end, the frame bound, the trains it has seen.
class Player {
public:
    Player(World& world, int maxFrames) : world_(world), maxFrames_(maxFrames) {}

    /// False once the run must stop (the level ended or the frame bound is reached).
    bool Step() {
        if (Stopped()) return false;
        world_.Step(kFrame);
        ++frames_;
        Track();
        return !Stopped();
    }
    bool Stopped() const {
        const auto* gp = GamePlayController::Instance();
        return (gp && gp->IsEndGame()) || (maxFrames_ >= 0 && frames_ >= maxFrames_);
    }
    /// Every uncleared train is at rest, no car on its way.
    bool Still() const {
        for (const auto& ref : trains_) {
            const Train* t = ref.get();
            if (!t || t->IsClear) continue;
            if (t->IsMoving || t->IsAutoMove) return false;
            for (const auto& car : t->All())
                if (car && car->IsMoving()) return false;
        }
        return true;
    }
    /// Nothing moves: every train still, and no passenger walking, car closing or hopping, nor any
    /// other tween that ends by itself (endless ones, like a pulsing checkpoint, do not count).
    bool Idle() const {
        if (!Still() || Tweens::CountEnding() != 0) return false;
        // A car waiting to close, or a full train about to hop, moves on its own soon.
        for (const auto& ref : trains_) {
            const Train* t = ref.get();
            if (!t || t->IsClear) continue;
            if (t->TotalUser() == 0) return false;
            for (const auto& body : t->Bodies())
                if (body && body->IsClosing()) return false;
        }
        return true;
    }
    /// The registry's trains in the order first seen: cleared ones leave the registry, not the dump.
    void Track() {
        const GridGlobal* level = GridGlobal::Instance();
        if (!level) return;
        for (const auto& t : level->Trains()) {
            bool known = false;
            for (const auto& k : trains_) known = known || k.get() == t.get();
            if (!known && t) trains_.push_back(t);
        }
    }
    int frames() const { return frames_; }
    const std::vector<Ref<Train>>& trains() const { return trains_; }

private:
    World& world_;
    int maxFrames_;
    int frames_ = 0;
    std::vector<Ref<Train>> trains_;
};

Vec2 ScreenOf(const PlayAction& a, Vec2 pointer) {
    if (a.where == PlayAction::Where::Screen) return {a.x, a.y};
    if (a.where == PlayAction::Where::Pointer) return pointer;
    const GridGlobal* level = GridGlobal::Instance();
    const Camera* cam = Camera::main();
    if (!level || !cam) return pointer;
    const Vec3 s = cam->WorldToScreenPoint(
        level->GetWorldCenterOfCell({static_cast<int>(a.x), static_cast<int>(a.y)}));
    return {s.x, s.y};
}

std::string Dump(int level, const Player& player, const ServiceJournal& journal) {
    const auto* gp = GamePlayController::Instance();
    using Ending = GamePlayController::Ending;
    const Ending ending = gp ? gp->ending() : Ending::None;
    JsonWriter w;
    w.BeginObject().Key("level").Int(level).Key("result");
    if (ending == Ending::None) w.Null();
    else w.String(ending == Ending::Win ? "win" : "lose");
    w.Key("reason");
    if (ending == Ending::TimeUp) w.String("time");
    else if (ending == Ending::TrainFull) w.String("full");
    else w.Null();
    w.Key("time_s").Float(Time::time() - Game::Scripts::LogEvent::StartTime());
    w.Key("frames").Int(player.frames());

    w.Key("events").BeginArray();
    for (const auto& e : journal.entries()) w.BeginObject().Key("name").String(e.name).Key("params").Json(e.params).EndObject();
    w.EndArray();

    w.Key("trains").BeginArray();
    for (const auto& ref : player.trains()) {
        const Train* t = ref.get();
        if (!t) continue;
        w.BeginObject().Key("color").String(Game::Scripts::ToString(t->ColorType())).Key("cells").BeginArray();
        for (const auto& car : t->All())
            if (car) w.BeginArray().Int(car->GridPos().x).Int(car->GridPos().y).EndArray();
        w.EndArray()
            .Key("mode")
            .String(t->CurrentMode() == Game::Scripts::MovementMode::Forward ? "Forward" : "Reverse")
            .Key("cleared")
            .Bool(t->IsClear)
            .Key("needed")
            .Int(t->TotalUser())
            .Key("bodies")
            .Int(static_cast<int>(t->Bodies().size()));
        int seats = 0;
        for (const auto& body : t->Bodies())
            if (body)
                for (const auto& seat : body->posCharacter()) seats += seat && seat->IsHasCharacter;
        w.Key("seats").Int(seats).Key("ice").Int(t->CountUnlock()).EndObject();
    }
    w.EndArray();

    // The passengers still waiting on each board and its ice counters.
    w.Key("boards").BeginArray();
    const GridGlobal* levelObject = GridGlobal::Instance();
    const auto* boards = levelObject ? levelObject->Board() : nullptr;
    for (const auto& ref : boards ? boards->Boards() : std::vector<Ref<Game::Scripts::Grid::Board>>{}) {
        const auto* board = ref.get();
        if (!board) continue;
        w.BeginObject().Key("passengers").BeginArray();
        for (const auto& [color, list] : board->Characters())
            for (const auto& c : list) {
                if (!c) continue;
                const auto* mystic = dynamic_cast<const Game::Scripts::GamePlay::CharacterMystic*>(c.get());
                w.BeginObject().Key("color").String(Game::Scripts::ToString(color)).Key("cell").BeginArray();
                w.Int(c->Position().x).Int(c->Position().y).EndArray();
                if (mystic && !mystic->IsUnlock()) w.Key("hidden").Bool(true);
                w.EndObject();
            }
        w.EndArray().Key("ice").BeginArray();
        for (const auto& [cell, big] : board->ParentBigCell())
            if (const auto* ice = dynamic_cast<const Game::Scripts::Grid::BigCellIce*>(big.get()))
                w.BeginObject().Key("cell").BeginArray().Int(cell.x).Int(cell.y).EndArray().Key("count").Int(ice->CountUnlock()).EndObject();
        w.EndArray().EndObject();
    }
    w.EndArray();
    w.Key("bodyCount").Float(gp ? gp->CurrentCountBody() : 0.0f).EndObject();
    return w.str();
}

}  // namespace

int ScriptedPlay::Run(const AppOptions& options, std::string& out, std::string& error) {
    PlayScript script;
    if (!options.script.empty()) {
        auto loaded = PlayScript::Load(options.script, error);
        if (!loaded) return 1;
        script = std::move(*loaded);
    }

    // A scripted play starts from a fresh save and leaves the player's progress alone; the seed
    // makes it the same run every time.
    Random::InitState(options.seed);
    KeyValueStore::SetCurrent(KeyValueStore::OpenInMemory());
    Varno::Data::DataManager::ResetInstance();
    World world;
    const int total = Game::Scripts::Data::DataLevels::Instance().TotalLevel();
    if (options.level < 1 || options.level > total) {
        error = "there is no level " + std::to_string(options.level) + ": the level list has " +
                std::to_string(total) + (total == 1 ? " level" : " levels");
        return 1;
    }
    auto& user = Varno::Data::DataManager::Instance().UserData();
    user.CurrentLoop = 0;
    user.SetCurrentLevel(options.level);

    ServiceJournal journal;
    Game::Scripts::Controller::GamePlayScene::Register(world.scenes());
    world.scenes().LoadScene(Game::Scripts::Controller::GamePlayScene::kName);

    Player player(world, options.frames);
    Vec2 pointer;
    bool running = player.Step();  // the level starts
    for (const PlayAction& a : script.actions) {
        if (!running) break;
        switch (a.kind) {
            case PlayAction::Kind::Press:
            case PlayAction::Kind::Release:
                pointer = ScreenOf(a, pointer);
                Input::InjectPointer(pointer, a.kind == PlayAction::Kind::Press);
                running = player.Step();
                break;
            case PlayAction::Kind::Move:
                pointer = ScreenOf(a, pointer);
                Input::InjectMove(pointer);
                running = player.Step();
                break;
            case PlayAction::Kind::WaitIdle:
                for (int idle = 0; running && idle < 2;) {
                    running = player.Step();
                    idle = player.Idle() ? idle + 1 : 0;
                }
                break;
            case PlayAction::Kind::WaitFrames:
            case PlayAction::Kind::WaitSeconds: {
                const int frames = a.kind == PlayAction::Kind::WaitFrames
                                       ? a.frames
                                       : static_cast<int>(std::ceil(a.seconds * 60.0f - 1e-3f));
                for (int i = 0; i < frames && running; ++i) running = player.Step();
                break;
            }
        }
    }
    // Then until nothing moves, two frame ends in a row: the trains, or with --until-idle
    // passengers and tweens too.
    for (int still = 0; running && still < 2;) {
        running = player.Step();
        still = (options.untilIdle ? player.Idle() : player.Still()) ? still + 1 : 0;
    }
    out = Dump(options.level, player, journal);
    // The picture of the final state, offscreen (no display needed).
    if (!options.screenshot.empty() &&
        Presentation::Run(world, {options.windowWidth, options.windowHeight, 0, options.screenshot}) != 0) {
        error = "could not write the screenshot " + options.screenshot;
        return 1;
    }
    return 0;
}
