#pragma once
#include "platform/render/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace platform {

class RectTransform;

/// The root of a UI tree. A root canvas (no canvas above it) sizes and places its own
/// RectTransform each UI pass, so every UI object's Transform holds a world position:
///
/// - Screen-space overlay: world = screen pixels. The canvas sits at the screen's centre,
///   (width / 2, height / 2, 0), unrotated, scaled by scaleFactor; a UI point's world x, y are
///   its screen pixels (origin bottom-left, y up) and it needs no camera to convert.
/// - Screen-space camera: the canvas faces worldCamera at planeDistance along its forward,
///   rotated as the camera, scaled so one canvas unit covers scaleFactor screen pixels there.
///   Without a camera it behaves as an overlay. The mapping assumes the camera follows the
///   screen's aspect (Camera::setAspect not used).
///
/// Its rectangle is the screen size divided by scaleFactor, pivot centred. A canvas below
/// another canvas is just part of it (the root's mode and sort order apply).
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);
    /// Higher draws (and takes pointer presses) above lower.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// Screen pixels per canvas unit; kept above zero.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor);
    /// A screen size the canvas is authored for (zero: none, the default). With one, the scale
    /// factor follows the screen at every layout: the largest that still shows the whole reference
    /// rectangle (min of width ratio and height ratio), so a layout made for 1080 × 1920 fits a
    /// 540 × 960 window at half size, and a wider screen gains room at the sides.
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 size);
    /// Camera mode: distance from the camera to the canvas plane, world units.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    /// The camera screen points go through: worldCamera in camera mode, null for an overlay
    /// (and for camera mode without a camera).
    Camera* eventCamera() const;
    /// The canvas rectangle's size in canvas units (screen pixels ÷ scaleFactor) as last laid out.
    Vec2 size() const { return size_; }
    RectTransform& rectTransform();

    /// Lays out every canvas of the current world now: sizes, placements, fitters, rectangles.
    /// The world also does it at the start of each frame and before drawing.
    static void ForceUpdateCanvases();
    /// Lays out this canvas's tree now.
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;

private:
    friend class RectTransform;
    friend class CanvasUpdater;

    /// The world's pass: lays the tree out when something may have changed since the last pass;
    /// otherwise re-places the root only (the screen or the camera may have moved), and lays the
    /// tree out if that gave it another size.
    void Refresh(bool changed);
    /// Takes over the direct moves of the tree's transforms (a change, when there is one).
    void TakeOverMoves();
    /// Sizes and places the root rectangle's Transform for the current screen and camera.
    void PlaceRoot();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float planeDistance_ = 100;
    Vec2 referenceResolution_;
    Vec2 size_;
};

}  // namespace platform
