/*
 * Checks how CameraFit sets a camera's size or angle from the screen's shape, a main area and a
 * mode. Most tests set the screen, build a camera with MakeFit, let a frame pass and read the
 * camera back. The component also remembers the size it last applied, so that a later frame can
 * tell a change made by other code from its own. The screen size is shared by all tests, so the
 * fixture puts the default back after each one.
 */
#include "_Varno/Utilities/Camera Fit/CameraFit.h"

#include <cmath>

#include "_Varno/VarnoFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace {

using platform::Camera;
using platform::Screen;
using Mode = CameraFit::Mode;

float Deg(float rad) { return rad * 180.0f / 3.14159265f; }
float Rad(float deg) { return deg * 3.14159265f / 180.0f; }

class CameraFitTest : public Varno::testing::VarnoFixture {
protected:
    void TearDown() override {
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        VarnoFixture::TearDown();
    }
    /// A camera object authored while asleep, as a scene would, then woken.
    CameraFit* MakeFit(Mode mode, bool orthographic = true, CameraFit::Settings s = {}) {
        platform::GameObject* o = Make("Main Camera");
        o->SetActive(false);
        camera_ = o->AddComponent<Camera>();
        camera_->setOrthographic(orthographic);
        CameraFit* fit = o->AddComponent<CameraFit>();
        // The mode argument wins over the mode inside the settings, so callers that pass both
        // should pass the same one.
        s.adjustMode = mode;
        fit->Configure(s);
        o->SetActive(true);
        return fit;
    }

    // The camera of the latest MakeFit call; it stays null in a test that builds none.
    Camera* camera_ = nullptr;
};

struct FitCase {
    const char* name;
    Mode mode;
    int width, height;
    // The vertical half size wanted on a 9:16 portrait screen.
    float reference;
    float size;  // the camera's size afterwards
    // googletest finds this by the argument's type and prints the name, where it would otherwise
    // dump the bytes of the struct.
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class SetOrthoAtReferenceTest : public CameraFitTest, public ::testing::WithParamInterface<FitCase> {};

// In dynamic mode a screen narrower than 9:16 needs a larger size to keep the same width in view:
// 0.5625 * 8 / (1080 / 2340) = 9.75. Wider screens keep 8, and a reference of 0 ends at the small
// floor of 0.0001.
TEST_P(SetOrthoAtReferenceTest, CameraSizeFitsThePortraitReference) {
    const FitCase& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    CameraFit* fit = MakeFit(c.mode);
    Step();
    fit->SetOrthoAtReference(c.reference);
    EXPECT_NEAR(camera_->orthographicSize(), c.size, 1e-3f);
    // The remembered size must equal the camera's after the component's own change, or the next
    // frame would take that change for an outside one and make it the new reference.
    EXPECT_FLOAT_EQ(fit->CameraPrevSize(), camera_->orthographicSize());
    // Nothing in the next frames mistakes our own change for someone else's.
    Step(2);
    EXPECT_NEAR(camera_->orthographicSize(), c.size, 1e-3f);
}

// The last argument makes each case's name part of the test name, so the names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, SetOrthoAtReferenceTest,
    ::testing::Values(FitCase{"DynamicTall", Mode::Dynamic, 1080, 2340, 8, 0.5625f * 8 / (1080.0f / 2340.0f)},
                      FitCase{"DynamicNineSixteen", Mode::Dynamic, 1080, 1920, 8, 8},
                      FitCase{"DynamicSquare", Mode::Dynamic, 1080, 1080, 8, 8},
                      FitCase{"DynamicLandscape", Mode::Dynamic, 1920, 1080, 8, 8},
                      FitCase{"DynamicZeroReference", Mode::Dynamic, 1080, 1920, 0, 0.0001f},
                      FitCase{"FixedHeightTall", Mode::FixedHeight, 1080, 2340, 8, 8},
                      // Only the vertical size takes the reference: a fixed width keeps its authored half width (5).
                      FitCase{"FixedWidthKeepsItsWidth", Mode::FixedWidth, 1080, 1080, 8, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraFitTest, TallScreenGivesNineSeventyFive) {
    Screen::SetResolution(1080, 2340);
    CameraFit* fit = MakeFit(Mode::Dynamic);
    // No frame has passed since the camera was made, so the call itself must apply the size.
    fit->SetOrthoAtReference(8);
    EXPECT_NEAR(camera_->orthographicSize(), 9.75f, 1e-4f);
}

TEST_F(CameraFitTest, SettersIgnoreOrBoundBadValues) {
    // The settings after the mode are the area's width and height, the vertical and horizontal
    // angle, and the vertical and horizontal size.
    CameraFit* fit = MakeFit(Mode::FixedHeight, true, {Mode::FixedHeight, 2, 3, 40, 50, 6, 7});
    Step();
    // A size of 0 is ignored and the old one stays, whereas the angles and area sides below are
    // moved to the nearest bound.
    fit->setVerticalSize(0);
    EXPECT_FLOAT_EQ(fit->verticalSize(), 6);
    EXPECT_FLOAT_EQ(fit->horizontalSize(), 7);
    EXPECT_FLOAT_EQ(fit->verticalFOV(), 40);
    EXPECT_FLOAT_EQ(camera_->orthographicSize(), 6);

    // Angles are held between 1 and 179 degrees.
    fit->setVerticalFOV(200);
    EXPECT_FLOAT_EQ(fit->verticalFOV(), 179);
    fit->setVerticalFOV(-5);
    EXPECT_FLOAT_EQ(fit->verticalFOV(), 1);
    EXPECT_FLOAT_EQ(fit->horizontalFOV(), 50) << "outside the dynamic mode the other angle stays";

    fit->setMainAreaWidth(0.5f);
    EXPECT_FLOAT_EQ(fit->mainAreaWidth(), 1);
    fit->setMainAreaHeight(-3);
    EXPECT_FLOAT_EQ(fit->mainAreaHeight(), 1);

    // The ratio is width over height, and the shorter side becomes 1: 2 gives 2 by 1, and 0.5
    // gives 1 by 2. A ratio of 0 is ignored.
    fit->setMainAreaAspectRatio(2);
    EXPECT_FLOAT_EQ(fit->mainAreaWidth(), 2);
    EXPECT_FLOAT_EQ(fit->mainAreaHeight(), 1);
    fit->setMainAreaAspectRatio(0.5f);
    EXPECT_FLOAT_EQ(fit->mainAreaWidth(), 1);
    EXPECT_FLOAT_EQ(fit->mainAreaHeight(), 2);
    fit->setMainAreaAspectRatio(0);
    EXPECT_FLOAT_EQ(fit->MainAreaAspectRatio(), 0.5f);
}

// In dynamic mode the two angles are tied by the area's ratio, here 4: the tangent of half the
// horizontal angle is 4 times that of half the vertical one. So 30 degrees vertical gives about 94
// horizontal.
TEST_F(CameraFitTest, DynamicAnglesFollowTheAreaAndStayInRange) {
    CameraFit* fit = MakeFit(Mode::Dynamic, false, {Mode::Dynamic, 4, 1, 60, 60, 5, 5});
    fit->setVerticalFOV(30);
    EXPECT_NEAR(fit->horizontalFOV(), CameraFit::AngleConversionByRatio(30, 4), 1e-3f);
    // 178 degrees would need about 179.5 horizontally. That angle stops at 179 and the vertical
    // one is worked out again from it, about 176, so the pair keeps its ratio.
    fit->setVerticalFOV(178);  // the horizontal angle would pass 179
    EXPECT_FLOAT_EQ(fit->horizontalFOV(), 179);
    EXPECT_NEAR(fit->verticalFOV(), 2 * Deg(std::atan(std::tan(Rad(89.5f)) / 4)), 1e-3f);
    // The same at the lower end: 2 degrees would need about 0.5 vertically, so the vertical angle
    // stops at 1 and the horizontal one becomes about 4.
    fit->setHorizontalFOV(2);  // the vertical angle would fall below 1
    EXPECT_FLOAT_EQ(fit->verticalFOV(), 1);
    EXPECT_NEAR(fit->horizontalFOV(), 2 * Deg(std::atan(std::tan(Rad(0.5f)) * 4)), 1e-3f);
}

// The last screen is 0.82 times as wide for its height as the 9:16 area, so the tangent of half
// the angle is divided by 0.82 and 60 degrees becomes about 70.3.
TEST_F(CameraFitTest, DynamicPerspectiveWidensOnlyOnScreensNarrowerThanTheArea) {
    const struct {
        int width, height;
        float fov;
    } cases[] = {
        {1080, 1920, 60},
        {1920, 1080, 60},
        {1080, 2340, 2 * Deg(std::atan(std::tan(Rad(30)) / ((1080.0f / 2340.0f) / 0.5625f)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        // Each round builds a new camera, and camera_ then points to that one.
        MakeFit(Mode::Dynamic, false, {Mode::Dynamic, 9, 16, 60, 60, 5, 5});
        Step();
        EXPECT_NEAR(camera_->fieldOfView(), c.fov, 1e-3f);
    }
}

TEST_F(CameraFitTest, ScreenResizeReappliesTheViewInTheSameFrame) {
    Screen::SetResolution(1080, 1920);
    CameraFit* fit = MakeFit(Mode::Dynamic);
    Step();
    fit->SetOrthoAtReference(8);
    EXPECT_NEAR(camera_->orthographicSize(), 8, 1e-4f);
    // Only the camera's size may follow the screen. The reference stays 8, or each resize would
    // start from the size the last one produced.
    Screen::SetResolution(1080, 2340);
    Step();
    EXPECT_NEAR(camera_->orthographicSize(), 9.75f, 1e-4f);
    EXPECT_NEAR(fit->verticalSize(), 8, 1e-4f) << "a resize is not an outside change of the size";
}

TEST_F(CameraFitTest, OutsideSizeChangeBecomesTheReference) {
    CameraFit* fit = MakeFit(Mode::FixedHeight, true, {Mode::FixedHeight, 1, 1, 60, 60, 5, 5});
    Step();
    EXPECT_FLOAT_EQ(camera_->orthographicSize(), 5);
    // Set on the camera directly, past the component, which has to notice in the next frame and
    // take 7 over instead of putting 5 back.
    camera_->setOrthographicSize(7);
    Step();
    EXPECT_FLOAT_EQ(fit->verticalSize(), 7);
    EXPECT_FLOAT_EQ(camera_->orthographicSize(), 7);
    EXPECT_FLOAT_EQ(fit->CameraPrevSize(), 7);
}

TEST_F(CameraFitTest, ProjectionSwitchAppliesTheOtherView) {
    CameraFit* fit = MakeFit(Mode::FixedHeight, true, {Mode::FixedHeight, 1, 1, 45, 45, 5, 5});
    Step();
    // Nothing is called on the component; it must notice the new projection by itself and apply
    // the angle of 45 in place of the size.
    camera_->setOrthographic(false);
    Step();
    EXPECT_FLOAT_EQ(camera_->fieldOfView(), 45);
    EXPECT_FLOAT_EQ(fit->verticalFOV(), 45);
}

TEST_F(CameraFitTest, ResetTakesTheAreaFromTheScreenAndTheSizesFromTheCamera) {
    Screen::SetResolution(1080, 1920);
    CameraFit* fit = MakeFit(Mode::FixedHeight);
    // No frame passes before the reset, so the 6 read below comes from the reset and not from the
    // check for outside changes.
    camera_->setOrthographicSize(6);
    fit->ResetPublicFields();
    EXPECT_FLOAT_EQ(fit->mainAreaWidth(), 1);
    EXPECT_NEAR(fit->mainAreaHeight(), 1920.0f / 1080.0f, 1e-5f);
    EXPECT_FLOAT_EQ(fit->verticalSize(), 6);
}

// The component stays in place and is still the instance, so callers can reach it. Each call here
// must therefore cope with having no camera.
TEST_F(CameraFitTest, WithoutACameraItWarnsAndDoesNothing) {
    CameraFit* fit = Make("Empty")->AddComponent<CameraFit>();
    EXPECT_TRUE(log_.Contains("has no camera", platform::LogLevel::Warning));
    fit->SetOrthoAtReference(8);
    fit->OnValidate();
    Step(2);
    EXPECT_EQ(CameraFit::Instance(), fit);
}

}  // namespace
