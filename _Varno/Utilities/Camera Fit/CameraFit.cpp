/*
 * Fits a camera's view to a main area whose shape may differ from the screen's. The size and angle
 * setters store a value, derive its counterpart on the other axis in Dynamic mode and push the
 * result to the camera. Settings have a `_prev` twin that OnValidate compares to find an edited
 * field, so code that changes a setting must renew its twin too. The `_cameraPrev` values record
 * what the camera last had, which lets Update tell a resize or an outside change from its own
 * work. Awake has to find the camera before Start and Update can act.
 */
#include "_Varno/Utilities/Camera Fit/CameraFit.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"

namespace {
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979f;
}  // namespace

void CameraFit::Configure(const Settings& s) {
    // Written straight to the fields, so values are taken as given: nothing is clamped and no axis
    // is derived from the other. Before Awake they are only stored, and Start applies them.
    _adjustMode = _prevMode = s.adjustMode;
    _mainAreaWidth = _prevWidth = s.mainAreaWidth;
    _mainAreaHeight = _prevHeight = s.mainAreaHeight;
    _verticalFOV = _prevVFOV = s.verticalFOV;
    _horizontalFOV = _prevHFOV = s.horizontalFOV;
    _verticalSize = _prevVSize = s.verticalSize;
    _horizontalSize = _prevHSize = s.horizontalSize;
    if (awoken()) ChangeViewForCamera();
}

bool CameraFit::HasCamera() const { return bool(_aspectCamera); }

float CameraFit::screenAspect() const {
    if (!HasCamera()) return platform::Screen::aspect();
    return static_cast<float>(_aspectCamera->pixelWidth()) / static_cast<float>(_aspectCamera->pixelHeight());
}

void CameraFit::setMainAreaWidth(float value) {
    _prevWidth = _mainAreaWidth = std::max(value, 1.0f);
    // A new width keeps the vertical values and, in Dynamic mode, recomputes the horizontal ones:
    // with height 1 and vertical size 5, width 2 gives a horizontal size of 10.
    setVerticalSize(_verticalSize);
    setVerticalFOV(_verticalFOV);
}

void CameraFit::setMainAreaHeight(float value) {
    _prevHeight = _mainAreaHeight = std::max(value, 1.0f);
    // The reverse of the width setter: the horizontal values stay and the vertical ones follow.
    setHorizontalSize(_horizontalSize);
    setHorizontalFOV(_horizontalFOV);
}

void CameraFit::setMainAreaAspectRatio(float ratio) {
    // A ratio of zero, below zero or NaN has no area; keep the one we have.
    if (!(ratio > 0) || !std::isfinite(ratio)) return;
    // The shorter side becomes 1, so neither falls below the minimum of the side setters; 0.5
    // gives an area of 1 by 2. Sizes, angles and the camera stay as they are until a later call.
    if (ratio > 1) {
        _mainAreaWidth = ratio;
        _mainAreaHeight = 1;
    } else {
        _mainAreaWidth = 1;
        _mainAreaHeight = 1 / ratio;
    }
    _prevWidth = _mainAreaWidth;
    _prevHeight = _mainAreaHeight;
}

void CameraFit::setVerticalSize(float value) {
    if (value == 0) return;
    _verticalSize = value;
    if (_adjustMode == Mode::Dynamic) _horizontalSize = value * MainAreaAspectRatio();
    // Both twins are renewed because Dynamic mode may have changed the other size as well; a stale
    // one would look like an edit to OnValidate.
    _prevVSize = _verticalSize;
    _prevHSize = _horizontalSize;
    ChangeViewForOrthographicCamera();
}

void CameraFit::setHorizontalSize(float value) {
    if (value == 0) return;
    _horizontalSize = value;
    if (_adjustMode == Mode::Dynamic) _verticalSize = value / MainAreaAspectRatio();
    _prevVSize = _verticalSize;
    _prevHSize = _horizontalSize;
    ChangeViewForOrthographicCamera();
}

void CameraFit::setVerticalFOV(float value) {
    const float v = std::clamp(value, 1.0f, 179.0f);
    if (_adjustMode == Mode::Dynamic) {
        const float a = MainAreaAspectRatio();
        const float h = AngleConversionByRatio(v, a);
        // Clamping lets NaN through, and both range tests below would be false for it, so it would
        // end up stored.
        if (std::isnan(h)) return;
        // A derived angle outside 1 to 179 is pinned to the limit and the vertical one computed
        // back from it, so the pair still matches the area. At ratio 2, 179 degrees would need
        // about 179.5 across, so the pair becomes 179 across and about 178 upright.
        if (h < 1) {
            _horizontalFOV = 1;
            _verticalFOV = 2 * std::atan(std::tan(0.5f * kDeg2Rad) / a) * kRad2Deg;
        } else if (h > 179) {
            _horizontalFOV = 179;
            _verticalFOV = 2 * std::atan(std::tan(89.5f * kDeg2Rad) / a) * kRad2Deg;
        } else {
            _verticalFOV = v;
            _horizontalFOV = h;
        }
    } else {
        _verticalFOV = v;
    }
    _prevVFOV = _verticalFOV;
    _prevHFOV = _horizontalFOV;
    ChangeViewForPerspectiveCamera();
}

void CameraFit::setHorizontalFOV(float value) {
    const float h = std::clamp(value, 1.0f, 179.0f);
    if (_adjustMode == Mode::Dynamic) {
        const float a = MainAreaAspectRatio();
        // The inverse ratio leads from horizontal to vertical: 90 degrees across a 16:9 area gives
        // about 58.7 upright.
        const float v = AngleConversionByRatio(h, 1 / a);
        if (std::isnan(v)) return;
        if (v < 1) {
            _verticalFOV = 1;
            _horizontalFOV = 2 * std::atan(std::tan(0.5f * kDeg2Rad) * a) * kRad2Deg;
        } else if (v > 179) {
            _verticalFOV = 179;
            _horizontalFOV = 2 * std::atan(std::tan(89.5f * kDeg2Rad) * a) * kRad2Deg;
        } else {
            _verticalFOV = v;
            _horizontalFOV = h;
        }
    } else {
        _horizontalFOV = h;
    }
    _prevVFOV = _verticalFOV;
    _prevHFOV = _horizontalFOV;
    ChangeViewForPerspectiveCamera();
}

// The tangent of the half angle grows with the view's side, not the angle itself: 90 degrees at
// ratio 2 gives about 126.9, not 180.
float CameraFit::AngleConversionByRatio(float degreeAngle, float ratio) {
    return 2 * std::atan(std::tan(degreeAngle * kDeg2Rad / 2) * ratio) * kRad2Deg;
}

void CameraFit::ChangeViewForOrthographicCamera() {
    if (!HasCamera()) return;
    const float s = screenAspect();
    switch (_adjustMode) {
        case Mode::FixedHeight: _aspectCamera->setOrthographicSize(_verticalSize); break;
        // The camera's size is vertical, so the horizontal one is divided by the screen's aspect:
        // 5 on a screen of 0.5 gives 10.
        case Mode::FixedWidth: _aspectCamera->setOrthographicSize(_horizontalSize / s); break;
        // The larger one wins so that the whole area fits: sizes 5 and 10 on a screen of 1.6 give
        // max(5, 6.25).
        case Mode::Dynamic: _aspectCamera->setOrthographicSize(std::max(_verticalSize, _horizontalSize / s)); break;
    }
    // Read back from the camera, so that Update compares with the value it really holds.
    _cameraPrevSize = _aspectCamera->orthographicSize();
}

void CameraFit::ChangeViewForPerspectiveCamera() {
    if (!HasCamera()) return;
    const float s = screenAspect();
    switch (_adjustMode) {
        case Mode::FixedHeight: _aspectCamera->setFieldOfView(_verticalFOV); break;
        case Mode::FixedWidth: _aspectCamera->setFieldOfView(AngleConversionByRatio(_horizontalFOV, 1 / s)); break;
        case Mode::Dynamic: {
            // The vertical angle stays on screens at least as wide as the area and widens on narrower ones.
            const float narrow = std::min(s / MainAreaAspectRatio(), 1.0f);
            // With an area ratio of 1 and a screen of 0.5, `narrow` is 0.5 and 60 degrees widen to
            // about 98.2.
            _aspectCamera->setFieldOfView(2 * std::atan(std::tan(_verticalFOV * kDeg2Rad / 2) / narrow) * kRad2Deg);
            break;
        }
    }
    _cameraPrevFOV = _aspectCamera->fieldOfView();
}

void CameraFit::ChangeViewForCamera() {
    if (!HasCamera()) return;
    if (_aspectCamera->orthographic())
        ChangeViewForOrthographicCamera();
    else
        ChangeViewForPerspectiveCamera();
}

// Takes the area's shape from the screen and the size and angle from the camera, so a change of
// mode starts from the current view.
void CameraFit::ResetPublicFields() {
    if (!HasCamera()) return;
    const float s = screenAspect();
    if (s > 1) {
        _mainAreaWidth = s;
        _mainAreaHeight = 1;
    } else {
        _mainAreaWidth = 1;
        _mainAreaHeight = 1 / s;
    }
    _prevWidth = _mainAreaWidth;
    _prevHeight = _mainAreaHeight;
    const float size = _aspectCamera->orthographicSize();
    const float fov = _aspectCamera->fieldOfView();
    if (_adjustMode == Mode::FixedWidth) {
        setHorizontalSize(size * MainAreaAspectRatio());
        setHorizontalFOV(AngleConversionByRatio(fov, MainAreaAspectRatio()));
    } else {
        setVerticalSize(size);
        setVerticalFOV(fov);
    }
    _prevMode = _adjustMode;
}

void CameraFit::SetOrthoAtReference(float orthoAtRef) {
    _prevWidth = _mainAreaWidth = 1;
    setVerticalSize(_verticalSize);
    setVerticalFOV(_verticalFOV);
    setMainAreaHeight(16.0f / 9.0f);
    // Comes last because the height setter recomputes the vertical size in Dynamic mode. With the
    // area at 9:16, a size of 8 then gives 4.5 across.
    setVerticalSize(std::max(orthoAtRef, 0.0001f));
}

void CameraFit::StorePixelSize() {
    _cameraPrevPixelWidth = static_cast<float>(_aspectCamera->pixelWidth());
    _cameraPrevPixelHeight = static_cast<float>(_aspectCamera->pixelHeight());
}

void CameraFit::Awake() {
    _instance = this;
    _aspectCamera = gameObject().GetComponent<platform::Camera>();
    if (!HasCamera()) {
        platform::Log::Warning("CameraFit on \"" + gameObject().name() + "\" has no camera on its object; it does nothing");
        return;
    }
    _ct = _aspectCamera->orthographic() ? CameraType::Orthographic : CameraType::Perspective;
    // Values set before waking are the starting state, not edits for OnValidate to find.
    _prevWidth = _mainAreaWidth;
    _prevHeight = _mainAreaHeight;
    _prevVSize = _verticalSize;
    _prevHSize = _horizontalSize;
    _prevHFOV = _horizontalFOV;
    _prevVFOV = _verticalFOV;
    _prevMode = _adjustMode;
    StorePixelSize();
}

void CameraFit::Start() { ChangeViewForCamera(); }

void CameraFit::Update() {
    if (!HasCamera()) return;
    platform::Camera& cam = *_aspectCamera;
    if (static_cast<float>(cam.pixelWidth()) != _cameraPrevPixelWidth ||
        static_cast<float>(cam.pixelHeight()) != _cameraPrevPixelHeight) {
        // Handled before the tests for outside changes: applying the view renews the recorded
        // value, so this adjustment is not mistaken for someone else's.
        StorePixelSize();
        ChangeViewForCamera();
    }
    const float s = screenAspect();
    const float a = MainAreaAspectRatio();
    if (cam.orthographic()) {
        if (_ct == CameraType::Perspective) {
            _ct = CameraType::Orthographic;
            ChangeViewForCamera();
        }
        // Someone else changed the size: take it as the new reference.
        if (cam.orthographicSize() != _cameraPrevSize) {
            // Equal values mean the camera showed the vertical reference itself. Otherwise its
            // size came from the width, and s / a leads back to the reference: with area ratio 1
            // and screen 0.5, a size of 20 is stored as 10, which Dynamic mode shows as 20 again.
            if (_cameraPrevSize == _verticalSize)
                setVerticalSize(cam.orthographicSize());
            else
                setVerticalSize(cam.orthographicSize() * s / a);
        }
    } else {
        if (_ct == CameraType::Orthographic) {
            _ct = CameraType::Perspective;
            ChangeViewForCamera();
        }
        if (cam.fieldOfView() != _cameraPrevFOV) {
            // The same choice as for the size, with the way back taken through the half-angle
            // tangents.
            if (_cameraPrevFOV == _verticalFOV)
                setVerticalFOV(cam.fieldOfView());
            else
                setVerticalFOV(AngleConversionByRatio(cam.fieldOfView(), s / a));
        }
    }
}

void CameraFit::OnValidate() {
    if (!_aspectCamera) _aspectCamera = gameObject().GetComponent<platform::Camera>();
    // Without pixels there is no screen aspect to divide by.
    if (!HasCamera() || _aspectCamera->pixelWidth() == 0 || _aspectCamera->pixelHeight() == 0) return;
    // Handles one difference per call, the first in this order.
    if (_prevVSize != _verticalSize)
        setVerticalSize(_verticalSize);
    else if (_prevHSize != _horizontalSize)
        setHorizontalSize(_horizontalSize);
    else if (_prevHeight != _mainAreaHeight)
        setMainAreaHeight(_mainAreaHeight);
    else if (_prevWidth != _mainAreaWidth)
        setMainAreaWidth(_mainAreaWidth);
    else if (_prevHFOV != _horizontalFOV)
        setHorizontalFOV(_horizontalFOV);
    else if (_prevVFOV != _verticalFOV)
        setVerticalFOV(_verticalFOV);
    else if (_adjustMode != _prevMode)
        ResetPublicFields();
    else
        ChangeViewForCamera();
}
