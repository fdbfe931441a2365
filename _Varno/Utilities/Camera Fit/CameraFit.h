#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
}

/// Keeps a reference area (the main area) in view whatever the screen's shape, for orthographic
/// (size) and perspective (vertical field of view) cameras alike. Sits on the camera's object.
class CameraFit : public platform::Component {
public:
    enum class CameraType { Orthographic = 0, Perspective = 1 };
    enum class Mode { FixedHeight = 0, FixedWidth = 1, Dynamic = 2 };

    /// The authored settings, as a scene sets them before the component wakes.
    struct Settings {
        Mode adjustMode = Mode::FixedHeight;
        float mainAreaWidth = 1;
        float mainAreaHeight = 1;
        float verticalFOV = 60;
        float horizontalFOV = 60;
        float verticalSize = 5;
        float horizontalSize = 5;
    };

    /// The last one created.
    static CameraFit* Instance() { return _instance.get(); }

    /// Stores authored settings as they stand (nothing recomputed); once awake the view is re-applied.
    void Configure(const Settings& settings);
    Mode adjustMode() const { return _adjustMode; }

    float mainAreaWidth() const { return _mainAreaWidth; }
    /// Stores at least 1, then re-sets the vertical size and field of view to their current values.
    void setMainAreaWidth(float value);
    float mainAreaHeight() const { return _mainAreaHeight; }
    /// Stores at least 1, then re-sets the horizontal size and field of view to their current values.
    void setMainAreaHeight(float value);
    /// Area width ÷ height.
    float MainAreaAspectRatio() const { return _mainAreaWidth / _mainAreaHeight; }
    float mainAreaAspectRatio() const { return MainAreaAspectRatio(); }
    /// Reshapes the area (the long side takes the ratio, the other is 1); applies nothing.
    void setMainAreaAspectRatio(float ratio);
    /// The camera's pixel width ÷ height.
    float screenAspect() const;

    float verticalSize() const { return _verticalSize; }
    /// Exactly 0 is ignored. In the dynamic mode the horizontal size follows the area's aspect.
    void setVerticalSize(float value);
    float horizontalSize() const { return _horizontalSize; }
    void setHorizontalSize(float value);
    float verticalFOV() const { return _verticalFOV; }
    /// Degrees, kept within 1 … 179; in the dynamic mode the horizontal angle follows.
    void setVerticalFOV(float value);
    float horizontalFOV() const { return _horizontalFOV; }
    void setHorizontalFOV(float value);
    float CameraPrevSize() const { return _cameraPrevSize; }

    /// 2·atan(tan(angle/2)·ratio), in degrees.
    static float AngleConversionByRatio(float degreeAngle, float ratio);
    void ChangeViewForOrthographicCamera();
    void ChangeViewForPerspectiveCamera();
    /// The view for the camera's current projection.
    void ChangeViewForCamera();
    /// Takes the area from the screen and the sizes from the camera (reset of the component).
    void ResetPublicFields();
    /// Fits a portrait 9:16 reference area whose vertical size is `orthoAtRef` (at least 0.0001).
    void SetOrthoAtReference(float orthoAtRef);

    void Awake() override;
    void Start() override;
    void Update() override;
    /// An edit of the settings: applies the first one changed, else a mode change, else re-applies.
    void OnValidate() override;

private:
    bool HasCamera() const;
    void StorePixelSize();

    inline static platform::Ref<CameraFit> _instance;

    CameraType _ct = CameraType::Orthographic;
    Mode _adjustMode = Mode::FixedHeight;
    Mode _prevMode = Mode::FixedHeight;
    float _prevWidth = 1, _mainAreaWidth = 1;
    float _prevHeight = 1, _mainAreaHeight = 1;
    platform::Ref<platform::Camera> _aspectCamera;
    float _prevVFOV = 60, _verticalFOV = 60;
    float _prevHFOV = 60, _horizontalFOV = 60;
    float _prevVSize = 5, _verticalSize = 5;
    float _prevHSize = 5, _horizontalSize = 5;
    float _cameraPrevSize = 0, _cameraPrevFOV = 0;
    float _cameraPrevPixelWidth = 0, _cameraPrevPixelHeight = 0;
};
