#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"

namespace platform {

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// Scenes are named builders registered in build order. Loads take a few frames and
/// complete in the frame's scene phase, after deferred destroys.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    /// Frames an asynchronous load needs to reach 0.9.
    static constexpr int kLoadFrames = 3;

    SceneManager();
    ~SceneManager();

    /// Adds a scene to the build order; its index is the order of registration.
    void RegisterScene(const std::string& name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(builds_.size()); }
    /// "Scenes/<name>.scene"; empty past the last index.
    std::string GetScenePathByBuildIndex(int index) const;
    int GetBuildIndex(const std::string& name) const;

    /// Loads at once (the builder runs inside the call).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetActiveScene() const { return active_.get(); }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByBuildIndex(int index) const;
    /// Loaded scenes, not counting the survivors' scene.
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    /// Where objects marked to survive loads live.
    Scene& survivors() { return *survivors_; }
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }

    /// An empty scene for tests and tools, made active when none is.
    Scene* CreateScene(const std::string& name);

    /// The frame's scene phase: advances pending loads and unloads.
    void Tick();
    /// Tears down every scene (end of the world).
    void UnloadAll();

private:
    struct Build {
        std::string name;
        Builder builder;
    };
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        int frames = 0;
    };

    Scene* Activate(int buildIndex, LoadSceneMode mode);
    void Unload(Scene* scene);
    static void Teardown(Scene& scene);
    void Complete(Pending& p);

    std::vector<Build> builds_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Ref<Scene> active_;
    std::deque<Pending> pending_;
    int sceneChangeDepth_ = 0;  // inside a scene change or the scene phase: loads asked for now wait
};

}  // namespace platform
