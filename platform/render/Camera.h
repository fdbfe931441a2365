#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/math/Quat.h"
#include "platform/math/Ray.h"
#include "platform/math/Vec3.h"

namespace platform {

/// A view into the world. Headless: it only answers projection questions and keeps what the
/// presentation layer needs to draw (projection, clip planes, background colour).
///
/// Screen points are in pixels with the origin at the bottom-left and y up; z is the depth in
/// world units along the camera's forward. The camera looks along its transform's forward (+Z)
/// with its up (+Y) towards the top of the screen; scale on the camera's transform is ignored.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// The first enabled camera on an active object tagged "MainCamera", in the order cameras were
    /// enabled; null when there is none.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    /// The rotation of the default play view: looking straight down (-Y) with +Z at the top of the
    /// screen and +X to the right.
    static Quat TopDownRotation() { return Quat::Euler(90, 0, 0); }

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    /// Half the visible height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    /// Vertical field of view in degrees (perspective), kept within 1e-5 … 179.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }

    /// The camera fills the screen: its pixel size is the screen's at the moment of asking.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width ÷ height: the screen's, unless set explicitly.
    float aspect() const;
    void setAspect(float aspect) { aspectOverride_ = aspect > 0 ? aspect : 0; }
    /// Back to following the screen's aspect.
    void ResetAspect() { aspectOverride_ = 0; }

    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    /// Draw order among cameras (lower first), for the presentation layer.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    /// Layers this camera draws, for the presentation layer.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }

    /// Screen pixels and depth (z, world units in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// x, y in pixels; z the depth in front of the camera the answer lies at.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Viewport: (0, 0) bottom-left, (1, 1) top-right; z as for screen points.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    /// Starts on the near plane; points along forward (orthographic) or away from the eye (perspective).
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Half the view's width and height at depth 1 (perspective) or at any depth (orthographic).
    void HalfExtents(float& halfWidth, float& halfHeight) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float aspectOverride_ = 0;
    float depth_ = 0;
    int cullingMask_ = ~0;
    Color background_ = Color::FromBytes(49, 77, 121, 0);
};

}  // namespace platform
