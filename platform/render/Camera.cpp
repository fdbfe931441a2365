/*
 * Converts points between world, viewport and screen space, and keeps a shared list of enabled
 * cameras from which main and allCameras answer. World points pass through the camera's own space
 * and are scaled by HalfExtents; screen conversions go by way of the viewport. The enable and
 * disable hooks maintain the list, so its order is the order of enabling.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {
// Enabled cameras, in the order they were enabled. Refs, so a camera freed without its
// disable hook (a world torn down mid-frame) simply drops out.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    auto& list = Enabled();
    std::erase_if(list, [camera](const Ref<Camera>& r) { return !r || r.get() == camera; });
}

// Keeps the divide finite for points on the camera's own plane.
float SafeDepth(float z) {
    // The sign is kept, so a point just behind the plane still projects as one behind it.
    if (std::fabs(z) >= 1e-7f) return z;
    return z < 0 ? -1e-7f : 1e-7f;
}
}  // namespace

Camera* Camera::main() {
    for (auto& r : Enabled()) {
        Camera* c = r.get();
        if (c && c->isActiveAndEnabled() && c->gameObject().tag() == kMainCameraTag) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& r : Enabled())
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::OnEnable() {
    // Removing first keeps a camera from being listed twice and moves it to the end when enabled
    // again.
    Forget(this);
    Enabled().emplace_back(this);
}

void Camera::OnDisable() { Forget(this); }
void Camera::OnDestroy() { Forget(this); }

// The lower bound keeps the half extents above zero, as they are divided by; the upper one stays
// clear of 180, where the tangent of the half angle blows up.
void Camera::setFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::HalfExtents(float& halfWidth, float& halfHeight) const {
    // A 60 degree field gives tan 30, about 0.577 at depth 1; an aspect of 2 makes the half width
    // about 1.155.
    halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    halfWidth = halfHeight * aspect();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& t = transform();
    // Only position and rotation are undone, which is why the transform's scale has no effect.
    Vec3 v = Quat::Inverse(t.rotation()) * (world - t.position());
    float hw, hh;
    HalfExtents(hw, hh);
    float sx = v.x / hw, sy = v.y / hh;
    if (!orthographic_) {
        float z = SafeDepth(v.z);
        sx /= z;
        sy /= z;
    }
    // Maps -1 to 1 onto 0 to 1: at orthographic size 5, a point 2.5 up gives 0.5, then 0.75. The
    // depth returned is the true one, not the adjusted divisor.
    return {(sx + 1) * 0.5f, (sy + 1) * 0.5f, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    float hw, hh;
    HalfExtents(hw, hh);
    float x = (viewport.x * 2 - 1) * hw, y = (viewport.y * 2 - 1) * hh;
    // Undoes the perspective divide; at depth 0 every viewport point lands on the camera's
    // position.
    if (!orthographic_) {
        x *= viewport.z;
        y *= viewport.z;
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * Vec3{x, y, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
    Vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    if (orthographic_) return Ray(onNear, transform().forward());
    // Through the eye; from the near plane on.
    Vec3 far = ViewportToWorldPoint({viewport.x, viewport.y, near_ + 1});
    // Offsets grow in proportion to depth, so the step between two depths one unit apart runs
    // along the line from the eye, whatever near_ is.
    return Ray(onNear, far - onNear);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace platform
