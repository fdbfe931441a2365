#pragma once
#include <functional>
#include <utility>

#include "platform/core/Component.h"

namespace QM::GridSystem::Samples {

/// A step of a code-authored scene that needs the scene's grids awake (their cells made): it runs
/// once at its own creation, which a scene load reaches after that of the objects made before it.
class SceneSetUpStep : public platform::Component {
public:
    std::function<void()> step;

protected:
    void Awake() override {
        if (auto run = std::exchange(step, nullptr)) run();
    }
};

}  // namespace QM::GridSystem::Samples
