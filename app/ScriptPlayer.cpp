/*
 * Plays a parsed script against the game world, frame by frame, and can write the outcome as JSON.
 * Perform walks the actions, injects pointer input and advances the world only through Step, which
 * also counts frames, updates the tracked trains and runs the optional watch and callback. Step's
 * result tells Perform whether to go on, so a reached level end or frame limit ends any wait.
 * Still and Idle judge rest from the trains that Track has collected, so they mean something only
 * after a frame has been stepped.
 */
#include "ScriptPlayer.h"


#include "AppWatch.h"
#include "PlayScript.h"
#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/LogEvent.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/Data/DataManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/io/JsonWriter.h"
#include "platform/render/Camera.h"
#include "platform/services/ServiceJournal.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Game::Scripts::Train;
using Game::Scripts::Controller::GamePlayController;
using Game::Scripts::RuleController::GridGlobal;

namespace {

// Bounds the waits for a scene or an object, so a name that never appears ends the script with an
// error after 3600 frames.
constexpr int kWaitForLimit = 60 * 60;  // frames: a minute of game time

/// The active object of that name, or null.
GameObject* Active(const std::string& name) {
    GameObject* o = GameObject::Find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

/// The canvas an object is drawn on (the root one), or null.
Canvas* DrawnOn(GameObject& o) {
    // The search starts at the object itself and climbs through its parents; the nearest canvas
    // found then leads to its root.
    for (GameObject* p = &o; p; p = p->parentObject())
        if (auto* c = p->GetComponent<Canvas>()) return &c->rootCanvas();
    return nullptr;
}

/// A control is ready when it can be seen and takes presses; any other object when it is there.
bool Ready(const std::string& name) {
    GameObject* o = Active(name);
    if (!o) return false;
    // Being active is enough for an object without a Selectable, while a control must also be
    // interactable, on an enabled canvas if it has one, and not shut off by a canvas group. A
    // button that is visible but still blocked therefore keeps the wait going.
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
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even when the
    // rectangle is rotated or scaled.
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = DrawnOn(*o);
    const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    out = RectUtility::WorldToScreenPoint(cam, centre);
    return true;
}

// Where the target cannot be resolved, because the button, level or camera is absent, the result
// is the old pointer position. Cells are converted when the action runs, so the point fits the
// camera as it is at that moment.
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
    const Vec3 s =
        cam->WorldToScreenPoint(level->GetWorldCenterOfCell({static_cast<int>(a.x), static_cast<int>(a.y)}));
    return {s.x, s.y};
}

}  // namespace

bool ScriptPlayer::Step() {
    // Tested before the world moves, so a play that has already stopped is not advanced by a
    // further call.
    if (Stopped()) return false;
    world_.Step(kFrame);
    ++frames_;
    // Tracking follows the world step, so trains that appeared during this frame are known before
    // the watch and the callback run. The callback gets a frame count that includes this frame.
    Track();
    if (watch_) watch_->Look();
    if (afterFrame_) afterFrame_(frames_);
    // False here means that the frame was played and was the last one, for instance when it ended
    // the level.
    return !Stopped();
}

bool ScriptPlayer::Stopped() const {
    const auto* gp = GamePlayController::Instance();
    // A negative maxFrames_ means no limit; 0 stops before the first frame. The level end counts
    // only when stopAtLevelEnd_ is set.
    return (stopAtLevelEnd_ && gp && gp->IsEndGame()) || (maxFrames_ >= 0 && frames_ >= maxFrames_);
}

// Looks at trains only. Cleared trains are passed over, and with no trains tracked the answer is
// true.
bool ScriptPlayer::Still() const {
    for (const auto& ref : trains_) {
        const Train* t = ref.get();
        if (!t || t->IsClear) continue;
        if (t->IsMoving || t->IsAutoMove) return false;
        for (const auto& car : t->All())
            if (car && car->IsMoving()) return false;
    }
    return true;
}

// Stricter than Still: it also waits for the tweens that CountEnding reports and for trains that
// stand now but will act without input.
bool ScriptPlayer::Idle() const {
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

void ScriptPlayer::Track() {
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
        // Trains are only added here, compared by object, so one that leaves the level's own list
        // stays tracked until the next play.
        for (const auto& k : trains_) known = known || k.get() == t.get();
        if (!known && t) trains_.push_back(t);
    }
}

std::string ScriptPlayer::Dump(int level, const ServiceJournal& journal, const AppWatch* watch) const {
    const LevelSnapshot s = Snapshot();
    JsonWriter w;
    w.BeginObject().Key("level").Int(level).Key("result");
    // An empty result or reason is written as null, so a reader can tell a missing outcome from a
    // text.
    if (s.result.empty())
        w.Null();
    else
        w.String(s.result);
    w.Key("reason");
    if (s.reason.empty())
        w.Null();
    else
        w.String(s.reason);
    w.Key("time_s").Float(Time::time() - Game::Scripts::LogEvent::StartTime());
    w.Key("frames").Int(frames_);
    w.Key("events").BeginArray();
    for (const auto& e : journal.entries())
        w.BeginObject().Key("name").String(e.name).Key("params").Json(e.params).EndObject();
    w.EndArray();
    // Written while the outer object is still open, so the state's keys land beside the ones
    // above.
    s.WriteState(w);
    // Without a watch, gameTime is left out along with the watch's own data.
    if (watch) {
        w.Key("gameTime").Float(static_cast<float>(World::Get().gameTime()));
        watch->Write(w);
    }
    return w.EndObject().str();
}

// False always comes with an error text. A play that stops early, at the level end or the frame
// limit, still returns true and skips the remaining actions.
bool ScriptPlayer::Perform(const PlayScript& script, const std::string& file, bool untilIdle,
                           std::string& error) {
    // Kept across actions, so a release without a place happens where the last press or move went.
    Vec2 pointer;
    bool running = !Stopped();
    auto fail = [&](const PlayAction& a, const std::string& what) {
        error = file + ":" + std::to_string(a.line) + ": " + what;
        return false;
    };
    for (const PlayAction& a : script.actions) {
        if (!running) break;
        if (a.where == PlayAction::Where::Button) {
            Vec2 unused;
            // Checked up front because ScreenOf would quietly fall back to the old pointer
            // position. The object must be active, but need not be ready for presses; a script
            // waits for that with "wait for".
            if (!ButtonCentre(a.name, unused))
                return fail(a, "no object named \"" + a.name + "\" is on screen");
        }
        switch (a.kind) {
            case PlayAction::Kind::Press:
            case PlayAction::Kind::Release:
                pointer = ScreenOf(a, pointer);
                // Input is injected before the step, so the frame that follows can see it. Each
                // pointer action takes one frame: press, move and release make three.
                Input::InjectPointer(pointer, a.kind == PlayAction::Kind::Press);
                running = Step();
                break;
            case PlayAction::Kind::Move:
                pointer = ScreenOf(a, pointer);
                Input::InjectMove(pointer);
                running = Step();
                break;
            case PlayAction::Kind::WaitIdle:
                // Steps before it tests, so at least two frames pass unless the play stops. Any
                // busy frame resets the count: quiet, busy, quiet, quiet ends after the fourth.
                for (int idle = 0; running && idle < 2;) {
                    running = Step();
                    idle = Idle() ? idle + 1 : 0;
                }
                break;
            case PlayAction::Kind::WaitFrames:
            case PlayAction::Kind::WaitSeconds:
                // Seconds were already turned into frames by Parse, so 1.5s runs 90 steps here and
                // a wait of 0 runs none.
                for (int i = 0; i < a.frames && running; ++i) running = Step();
                break;
            case PlayAction::Kind::WaitForScene:
            case PlayAction::Kind::WaitForObject: {
                const bool scene = a.kind == PlayAction::Kind::WaitForScene;
                auto done = [&] { return scene ? SceneIs(a.name) : Ready(a.name); };
                int waited = 0;
                // The condition is tested before each step, so a target that is already there
                // costs no frame.
                for (; running && !done() && waited < kWaitForLimit; ++waited) running = Step();
                // Asked again because the target may have come with the very last step. A play
                // that stopped during the wait is not a failure.
                if (running && !done())
                    return fail(a, std::string("waited a minute for ") + (scene ? "scene \"" : "\"") +
                                       a.name + "\"; it never came");
                break;
            }
        }
    }
    // Then until nothing moves, two frame ends in a row: the trains, or with --until-idle
    // passengers and tweens too.
    for (int still = 0; running && still < 2;) {
        running = Step();
        still = (untilIdle ? Idle() : Still()) ? still + 1 : 0;
    }
    return true;
}
