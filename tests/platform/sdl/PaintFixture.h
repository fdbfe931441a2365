#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/WorldFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/OffscreenTarget.h"

namespace platform::testing {

/// A world drawn into a small offscreen picture: set the size, build a scene, Render(), read pixels.
class PaintFixture : public WorldFixture {
protected:
    using Pixel = OffscreenTarget::Pixel;

    void TearDown() override {
        painter_.reset();
        target_.reset();
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        WorldFixture::TearDown();
    }

    /// A new picture (and painter) of this size; the engine's screen follows.
    void Resize(int width, int height) {
        painter_.reset();
        target_ = std::make_unique<OffscreenTarget>(width, height);
        ASSERT_TRUE(target_->ok());
        painter_ = std::make_unique<FramePainter>(*target_);
        Screen::SetResolution(width, height);
    }
    /// The painter goes (its font with it); the picture stays.
    void DropPainter() { painter_.reset(); }
    /// Steps a frame (so layouts follow the screen) and draws it.
    void Render() {
        Step();
        painter_->Draw(target_->width(), target_->height());
    }
    Pixel At(int x, int y) const { return target_->At(x, y); }
    OffscreenTarget& target() { return *target_; }
    FramePainter& painter() { return *painter_; }

    /// An orthographic camera looking straight down from (x, 10, z) with half height size.
    Camera* TopDownCamera(float size = 5, float x = 0, float z = 0) {
        GameObject* o = Make("Main Camera");
        o->setTag(Camera::kMainCameraTag);
        o->transform().SetPositionAndRotation({x, 10, z}, Camera::TopDownRotation());
        auto* cam = o->AddComponent<Camera>();
        cam->setOrthographic(true);
        cam->setOrthographicSize(size);
        cam->setBackgroundColor(kBackground);
        return cam;
    }
    template <class R = MeshRenderer>
    R* Thing(const std::string& name, Shape shape, Vec3 position, Color color) {
        GameObject* o = Make(name);
        o->transform().setPosition(position);
        auto* r = o->AddComponent<R>();
        r->setShape(shape);
        r->setMaterial(Material::Create(name, color));
        return r;
    }

    static constexpr Color kBackground = Color::FromBytes(40, 60, 90);
    static Pixel Bytes(Color c) {
        auto b = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
        return {b(c.r), b(c.g), b(c.b), 255};
    }

private:
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace platform::testing

namespace platform {
inline std::ostream& operator<<(std::ostream& os, const OffscreenTarget::Pixel& p) {
    return os << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace platform
