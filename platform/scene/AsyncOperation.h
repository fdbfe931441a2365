#pragma once
#include <functional>
#include <string>

namespace platform {

/// Progress of a scene load or unload. With activation held, progress stops at 0.9 and
/// isDone stays false until activation is allowed; it then completes at the end of that frame.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& sceneName() const { return sceneName_; }

    /// Called once when it completes.
    std::function<void()> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace platform
