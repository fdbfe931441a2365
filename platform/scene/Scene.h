#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineObject.h"

namespace platform {

class GameObject;

/// A loaded scene: a name, its place in the build order and its root objects.
class Scene final : public EngineObject {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// True once its builder ran and its objects woke.
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
