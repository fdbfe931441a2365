#include "ScriptedPlay.h"

#include <optional>
#include <vector>

#include "AppWatch.h"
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
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Selectable.h"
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
    /// A run of the whole app goes on past a level's end; with a watch, it looks after every frame.
    Player(World& world, int maxFrames, bool stopAtLevelEnd = true, AppWatch* watch = nullptr)
        : world_(world), maxFrames_(maxFrames), stopAtLevelEnd_(stopAtLevelEnd), watch_(watch) {}

    /// False once the run must stop (the level ended or the frame bound is reached).
    bool Step() {
        if (Stopped()) return false;
        world_.Step(kFrame);
        ++frames_;
        Track();
        if (watch_) watch_->Look();
        return !Stopped();
    }
    bool Stopped() const {
        const auto* gp = GamePlayController::Instance();
        return (stopAtLevelEnd_ && gp && gp->IsEndGame()) || (maxFrames_ >= 0 && frames_ >= maxFrames_);
    }
    /// The level of the play under way (the latest one started), or 0 before any.
    int level() const { return level_; }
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
        // A new play (the next level, a retry): its trains are the ones to show from now on.
        if (GamePlayController* gp = GamePlayController::Instance(); gp && gp != play_.get()) {
            play_ = gp;
            level_ = Varno::Data::DataManager::Instance().UserData().CurrentLevel();
            trains_.clear();
        }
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
    bool stopAtLevelEnd_;
    AppWatch* watch_;
    int frames_ = 0;
    int level_ = 0;
    Ref<GamePlayController> play_;
    std::vector<Ref<Train>> trains_;
};

constexpr int kWaitForLimit = 60 * 60;  // frames: a minute of game time

/// The active object of that name, or null.
GameObject* Active(const std::string& name) {
    GameObject* o = GameObject::Find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

/// The canvas an object is drawn on (the root one), or null.
Canvas* DrawnOn(GameObject& o) {
    for (GameObject* p = &o; p; p = p->parentObject())
        if (auto* c = p->GetComponent<Canvas>()) return &c->rootCanvas();
    return nullptr;
}

/// A control is ready when it can be seen and takes presses; any other object when it is there.
bool Ready(const std::string& name) {
    GameObject* o = Active(name);
    if (!o) return false;
    const auto* control = o->GetComponent<Selectable>();
    if (!control) return true;
    const Canvas* canvas = DrawnOn(*o);
    return control->IsInteractable() && (!canvas || canvas->isActiveAndEnabled()) &&
           CanvasGroup::BlocksRaycastsFor(*o);
}

bool SceneIs(const std::string& name) {
    const Scene* scene = World::Get().scenes().GetActiveScene();
    return scene && scene->name() == name;
}

/// The screen point of a UI object's centre; false when there is no such active object.
bool ButtonCentre(const std::string& name, Vec2& out) {
    GameObject* o = Active(name);
    auto* rect = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = DrawnOn(*o);
    const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    out = RectUtility::WorldToScreenPoint(cam, centre);
    return true;
}

Vec2 ScreenOf(const PlayAction& a, Vec2 pointer) {
    if (a.where == PlayAction::Where::Screen) return {a.x, a.y};
    if (a.where == PlayAction::Where::Button) {
        Vec2 centre;
        return ButtonCentre(a.name, centre) ? centre : pointer;
    }
    if (a.where == PlayAction::Where::Pointer) return pointer;
    const GridGlobal* level = GridGlobal::Instance();
    const Camera* cam = Camera::main();
    if (!level || !cam) return pointer;
    const Vec3 s = cam->WorldToScreenPoint(
        level->GetWorldCenterOfCell({static_cast<int>(a.x), static_cast<int>(a.y)}));
    return {s.x, s.y};
}

std::string Dump(int level, const Player& player, const ServiceJournal& journal, const AppWatch* watch = nullptr) {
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
    w.Key("bodyCount").Float(gp ? gp->CurrentCountBody() : 0.0f);
    if (watch) {
        w.Key("gameTime").Float(static_cast<float>(World::Get().gameTime()));
        watch->Write(w);
    }
    return w.EndObject().str();
}

/// Plays the script's actions, then lets the run go on until nothing moves. False, with `error`
/// naming the line, when an action cannot be done (no such button, a wait that never ends).
bool Perform(const PlayScript& script, const std::string& file, Player& player, bool untilIdle, std::string& error) {
    Vec2 pointer;
    bool running = !player.Stopped();
    auto fail = [&](const PlayAction& a, const std::string& what) {
        error = file + ":" + std::to_string(a.line) + ": " + what;
        return false;
    };
    for (const PlayAction& a : script.actions) {
        if (!running) break;
        if (a.where == PlayAction::Where::Button) {
            Vec2 unused;
            if (!ButtonCentre(a.name, unused)) return fail(a, "no object named \"" + a.name + "\" is on screen");
        }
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
            case PlayAction::Kind::WaitSeconds:
                for (int i = 0; i < a.frames && running; ++i) running = player.Step();
                break;
            case PlayAction::Kind::WaitForScene:
            case PlayAction::Kind::WaitForObject: {
                const bool scene = a.kind == PlayAction::Kind::WaitForScene;
                auto done = [&] { return scene ? SceneIs(a.name) : Ready(a.name); };
                int waited = 0;
                for (; running && !done() && waited < kWaitForLimit; ++waited) running = player.Step();
                if (running && !done())
                    return fail(a, std::string("waited a minute for ") + (scene ? "scene \"" : "\"") + a.name +
                                       "\"; it never came");
                break;
            }
        }
    }
    // Then until nothing moves, two frame ends in a row: the trains, or with --until-idle
    // passengers and tweens too.
    for (int still = 0; running && still < 2;) {
        running = player.Step();
        still = (untilIdle ? player.Idle() : player.Still()) ? still + 1 : 0;
    }
    return true;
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
    player.Step();  // the level starts
    if (!Perform(script, options.script, player, options.untilIdle, error)) return 1;
    out = Dump(options.level, player, journal);
    // The picture of the final state, offscreen (no display needed).
    if (!options.screenshot.empty() &&
        Presentation::Run(world, {options.windowWidth, options.windowHeight, 0, options.screenshot}) != 0) {
        error = "could not write the screenshot " + options.screenshot;
        return 1;
    }
    return 0;
}

int ScriptedPlay::RunApp(const AppOptions& options, World& world, std::string& out, std::string& error) {
    PlayScript script;
    if (!options.script.empty()) {
        auto loaded = PlayScript::Load(options.script, error);
        if (!loaded) return 1;
        script = std::move(*loaded);
    }
    ServiceJournal journal;
    if (options.scene.empty())
        world.scenes().LoadScene(0);
    else
        world.scenes().LoadScene(options.scene);

    AppWatch watch;
    // Without a script the run is as long as --frames says (600 by default).
    const int frames = options.frames >= 0 ? options.frames : (options.script.empty() ? kDefaultAppFrames : -1);
    Player player(world, frames, false, &watch);
    if (options.script.empty()) {
        while (player.Step()) {
        }
    } else if (!Perform(script, options.script, player, false, error)) {
        return 1;
    }
    // The picture of where the script left the app, offscreen.
    if (!options.screenshot.empty() &&
        Presentation::Run(world, {options.windowWidth, options.windowHeight, 0, options.screenshot}) != 0) {
        error = "could not write the screenshot " + options.screenshot;
        return 1;
    }
    world.Quit();
    out = Dump(player.level(), player, journal, &watch);
    return 0;
}
