#pragma once
#include <string>
#include <vector>

#include "_Game/LevelFixture.h"
#include "_Game/Scripts/Controller/InputController.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Game::testing {

/// A level seen by a top-down camera, with the drag input controller, and a finger to drag with.
class DragFixture : public LevelFixture {
protected:
    Scripts::Controller::InputController& input() { return *input_; }

    /// Camera first, then the level, then the input controller, as the play scene makes them.
    GridGlobal* BuildWithInput(const std::vector<std::string>& rows, const std::vector<Scripts::TrainDef>& trains) {
        platform::GameObject* cam = Make("Main Camera");
        cam->setTag(platform::Camera::kMainCameraTag);
        cam->transform().SetPositionAndRotation({0, 20, 0}, platform::Camera::TopDownRotation());
        camera_ = cam->AddComponent<platform::Camera>();
        camera_->setOrthographic(true);
        camera_->setOrthographicSize(6);
        GridGlobal* level = Build(rows, trains);
        input_ = Make("Input")->AddComponent<Scripts::Controller::InputController>();
        Step();
        return level;
    }

    platform::Vec2 Screen(platform::Vec3 world) const {
        const platform::Vec3 s = camera_->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// Each finger action is seen by the next frame.
    void Press(platform::Vec3 world) {
        lastScreen_ = Screen(world);
        platform::Input::InjectPointer(lastScreen_, true);
        Step();
    }
    void Drag(platform::Vec3 world, int frames = 1) {
        lastScreen_ = Screen(world);
        platform::Input::InjectMove(lastScreen_);
        Step(frames);
    }
    void Release() {
        platform::Input::InjectPointer(lastScreen_, false);
        Step();
    }
    platform::Vec3 Centre(platform::Int2 cell) { return level().GetWorldCenterOfCell(cell); }

private:
    platform::Camera* camera_ = nullptr;
    Scripts::Controller::InputController* input_ = nullptr;
    platform::Vec2 lastScreen_;
};

}  // namespace Game::testing
