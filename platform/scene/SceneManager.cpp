/*
 * Turns registered builders into live scenes and takes them down again, either at once or through
 * a first-in, first-out queue that Tick works through. Activate and Unload do the work for both
 * routes. While a change runs, sceneChangeDepth_ is above zero, and LoadScene then queues instead
 * of loading. The survivors' scene is held apart from scenes_, so lookups, counts and Single loads
 * pass it by; UnloadAll tears it down last.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/core/World.h"

namespace platform {

// No builder runs for this scene, so it is marked loaded by hand; -1 keeps it clear of the build
// indices, which start at 0.
SceneManager::SceneManager() : survivors_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    survivors_->loaded_ = true;
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // Lookup by name returns the first match, so a second scene of the same name could not be
    // reached by it; the first registration stays.
    if (GetBuildIndex(name) >= 0) {
        Log::Error("Scene \"" + name + "\" is already in the build");
        return;
    }
    builds_.push_back({name, std::move(builder)});
}

std::string SceneManager::GetScenePathByBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(builds_.size())) return {};
    return "Scenes/" + builds_[index].name + ".scene";
}

int SceneManager::GetBuildIndex(const std::string& name) const {
    for (size_t i = 0; i < builds_.size(); ++i)
        if (builds_[i].name == name) return static_cast<int>(i);
    return -1;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, -1));
    Scene* s = scenes_.back().get();
    s->loaded_ = true;
    if (!active_) active_ = s;
    return s;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = GetBuildIndex(name);
    if (index < 0) {
        Log::Error("Scene \"" + name + "\" is not in the build");
        return nullptr;
    }
    return LoadScene(index, mode);
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(builds_.size())) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    if (!World::Get().inFrame() && sceneChangeDepth_ == 0) return Activate(buildIndex, mode);
    // Inside a frame, or from a hook of a scene change in progress, the caller may belong to a scene
    // that is about to go: load in a later scene phase.
    Pending p;
    p.op = std::make_shared<AsyncOperation>();
    p.op->sceneName_ = builds_[buildIndex].name;
    // Starting at 0.9 skips the ramp in Tick, so the load completes in the first phase that finds
    // it at the head of the queue.
    p.op->progress_ = 0.9f;
    p.buildIndex = buildIndex;
    p.mode = mode;
    p.frames = kLoadFrames;
    pending_.push_back(std::move(p));
    // Null means queued here, as well as refused above; the scene can be looked up once it has
    // loaded.
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = GetBuildIndex(name);
    if (index < 0) {
        Log::Error("Scene \"" + name + "\" is not in the build");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(builds_.size())) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    Pending p;
    p.op = std::make_shared<AsyncOperation>();
    p.op->sceneName_ = builds_[buildIndex].name;
    p.buildIndex = buildIndex;
    p.mode = mode;
    // The queue and the caller share one operation, so setAllowSceneActivation(false) on the
    // returned handle holds this load in Tick.
    pending_.push_back(p);
    return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) {
        Log::Error("Scene \"" + name + "\" is not loaded");
        return nullptr;
    }
    Pending p;
    p.op = std::make_shared<AsyncOperation>();
    p.op->sceneName_ = name;
    p.unload = true;
    pending_.push_back(p);
    return p.op;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // loaded_ is false while a scene's builder runs and after its teardown, so neither state can
    // be made active.
    if (!scene || !scene->loaded_ || scene == survivors_.get()) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) const {
    for (auto& s : scenes_)
        if (s->buildIndex() == index) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[index].get();
}

void SceneManager::Teardown(Scene& scene) {
    // Objects made by the teardown's own hooks land in this scene too: they go in a further round,
    // with their hooks. A scene whose hooks keep making objects is cut off after a few rounds.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && !scene.roots_.empty(); ++round) {
        // Roots in reverse, so later objects (which may lean on earlier ones) go first.
        std::vector<Ref<GameObject>> roots;
        // Hooks may change roots_ during the walk, so it goes over a snapshot of references; a
        // root that an earlier destroy took along is skipped.
        for (auto& r : scene.roots_) roots.emplace_back(r.get());
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (*it) GameObject::DestroyImmediate(it->get());
    }
    if (!scene.roots_.empty())
        Log::Error("Scene \"" + scene.name() + "\" kept making objects while it was unloaded; the rest go without their hooks");
    scene.loaded_ = false;
}

void SceneManager::Unload(Scene* scene) {
    if (!scene) return;
    ++sceneChangeDepth_;
    Teardown(*scene);
    --sceneChangeDepth_;
    // Searched for after the teardown, because hooks may have changed the list. Erasing the entry
    // frees the Scene.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    // This relies on active_ reading as null once its scene is freed; the oldest scene left then
    // takes over.
    if (!active_) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

Scene* SceneManager::Activate(int buildIndex, LoadSceneMode mode) {
    ++sceneChangeDepth_;
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) Unload(scenes_.back().get());
    }
    auto owned = std::make_unique<Scene>(builds_[buildIndex].name, buildIndex);
    Scene* scene = owned.get();
    scenes_.push_back(std::move(owned));
    Ref<Scene> previous = active_;
    active_ = scene;  // objects the builder makes land here
    builds_[buildIndex].builder(*scene);
    // Set before the roots wake, so their hooks see a loaded scene.
    scene->loaded_ = true;
    std::vector<Ref<GameObject>> roots;
    for (auto& r : scene->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r) r->RefreshActivation();
    // Restored after the waking, so objects made by those hooks land in the new scene too. With no
    // earlier active scene, the new one stays active.
    if (mode == LoadSceneMode::Additive && previous) active_ = previous;
    --sceneChangeDepth_;
    return scene;
}

void SceneManager::Complete(Pending& p) {
    if (p.unload) {
        // The name is looked up again here: a scene that went in the meantime gives null, which
        // Unload ignores, and the operation still completes.
        Unload(GetSceneByName(p.op->sceneName_));
    } else {
        Activate(p.buildIndex, p.mode);
    }
    p.op->progress_ = 1.0f;
    p.op->done_ = true;
    if (p.op->completed) p.op->completed();
}

void SceneManager::Tick() {
    // Requests made by the hooks this phase runs wait for the next phase.
    ++sceneChangeDepth_;
    // The count is taken on entry, which is what makes new requests wait. The empty test covers a
    // queue cleared by a callback.
    for (size_t n = pending_.size(); n > 0 && !pending_.empty(); --n) {
        Pending p = pending_.front();
        if (!p.unload && p.op->progress_ < 0.9f) {
            // p is a copy, so the frame count is written back to the queue, while progress goes
            // through the shared operation: about 0.3 after the first phase, 0.6 after the second.
            pending_.front().frames = ++p.frames;
            p.op->progress_ = std::min(0.9f, 0.9f * float(p.frames) / float(kLoadFrames));
        }
        // A load waiting at the head also keeps the unloads queued behind it waiting.
        if (!p.unload && (p.op->progress_ < 0.9f || !p.op->allowActivation_)) break;  // loads go one at a time
        // Removed before completing, since hooks may push to the queue or clear it; the copy keeps
        // the operation alive.
        pending_.pop_front();
        Complete(p);
    }
    --sceneChangeDepth_;
}

void SceneManager::UnloadAll() {
    ++sceneChangeDepth_;
    // Dropped operations stay undone, and their completed callback is not called.
    pending_.clear();
    while (!scenes_.empty()) Unload(scenes_.back().get());
    if (survivors_) Teardown(*survivors_);
    // Teardown cleared the flag; setting it again leaves the survivors' scene as the constructor
    // made it.
    if (survivors_) survivors_->loaded_ = true;
    pending_.clear();  // nothing loads into a world that is ending
    --sceneChangeDepth_;
}

}  // namespace platform
