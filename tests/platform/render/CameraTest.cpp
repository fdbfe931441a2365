/*
 * Checks the mapping between screen pixels and world points for orthographic and perspective
 * cameras, the choice of the main camera, and ray hits on a plane. A camera derives its aspect
 * from the process-wide screen size, so tests set the resolution first and then compare
 * projections with hand-worked points and round trips. Screen points carry the depth along the
 * view direction in z, which is what lets them be turned back into world points.
 */
#include "platform/ExpectVec.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/math/Plane.h"
#include "platform/render/Screen.h"
#include "platform/WorldFixture.h"

namespace platform {
namespace {

using testing::ExpectNear;
constexpr float kPixelTol = 1e-3f;  // screen values run to thousands of pixels

/// Restores the process-wide screen size after each case.
class CameraTest : public testing::WorldFixture {
protected:
    void TearDown() override {
        // The screen size is static and would otherwise leak into later tests, which count on the
        // default size.
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        WorldFixture::TearDown();
    }
    // The tag makes the camera a candidate for Camera::main(). The size is half the visible height
    // in world units, so 5 shows 10 units from bottom to top.
    Camera* TopDown(Vec3 position, float size) {
        GameObject* o = Make("Camera");
        o->setTag(Camera::kMainCameraTag);
        o->transform().SetPositionAndRotation(position, Camera::TopDownRotation());
        auto* cam = o->AddComponent<Camera>();
        cam->setOrthographic(true);
        cam->setOrthographicSize(size);
        return cam;
    }
};

struct TopDownCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters
    // and digits.
    const char* name;
    int width, height;
};

class TopDownCameraTest : public CameraTest, public ::testing::WithParamInterface<TopDownCase> {};

TEST_P(TopDownCameraTest, ScreenAndWorldAgreeOnTheGroundPlane) {
    const TopDownCase& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    Camera* cam = TopDown({2, 10, 3}, 5);
    // The visible half width follows from the half height of 5: 2.81 units for 1080 by 1920, 8.89
    // for 1920 by 1080.
    float w = float(c.width), h = float(c.height), halfWidth = 5.0f * w / h;

    ASSERT_FLOAT_EQ(cam->aspect(), w / h);
    // Corners and centre: screen right is +X, screen up is +Z, depth is the height above the ground.
    ExpectNear(cam->WorldToScreenPoint({2, 0, 3}), {w / 2, h / 2, 10}, kPixelTol);
    ExpectNear(cam->WorldToScreenPoint({2 + halfWidth, 0, 8}), {w, h, 10}, kPixelTol);
    ExpectNear(cam->WorldToScreenPoint({2 - halfWidth, 0, -2}), {0, 0, 10}, kPixelTol);
    ExpectNear(cam->ScreenToWorldPoint({w, 0, 10}), {2 + halfWidth, 0, -2}, kPixelTol);
    // A quarter across is half of halfWidth left of x = 2. Three quarters up is 2.5 above z = 3,
    // giving 5.5. Depth 4 below the camera at height 10 gives y = 6.
    ExpectNear(cam->ScreenToWorldPoint({w / 4, h * 0.75f, 4}), {2 - halfWidth / 2, 6, 5.5f}, kPixelTol);

    // The points lie on, above and below the ground, so the round trip has to preserve three
    // different depths.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-1.5f, 2, 7.25f}, Vec3{4, -3, -1}}) {
        Vec3 s = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(s), p, kPixelTol);
    }

    // The pick ray lands on the ground under the pointer.
    Vec3 pointer{w * 0.3f, h * 0.6f, 0};
    Ray ray = cam->ScreenPointToRay(pointer);
    ExpectNear(ray.direction, Vec3::down(), 1e-5f);
    // The ray starts on the near clip plane, not at the camera's position.
    ExpectNear(ray.origin, cam->ScreenToWorldPoint({pointer.x, pointer.y, cam->nearClipPlane()}), kPixelTol);
    float enter = 0;
    ASSERT_TRUE(Plane(Vec3::up(), Vec3::zero()).Raycast(ray, enter));
    // The hit distance counts from the near plane, but the point hit is at height 0, which is
    // depth 10 from the camera.
    ExpectNear(ray.GetPoint(enter), cam->ScreenToWorldPoint({pointer.x, pointer.y, 10}), kPixelTol);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, TopDownCameraTest,
                         ::testing::Values(TopDownCase{"Portrait", 1080, 1920}, TopDownCase{"Landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, PerspectiveProjectsThroughTheEye) {
    Screen::SetResolution(1000, 500);
    GameObject* o = Make("Eye");
    auto* cam = o->AddComponent<Camera>();
    cam->setFieldOfView(90);  // tan(45°) = 1: at depth d the view is 2d high and 4d wide

    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {500, 250, 5}, kPixelTol);
    // At depth 3 the view reaches 3 up and, with an aspect of 2, 6 to the right, so this point
    // falls on the top right corner.
    ExpectNear(cam->WorldToScreenPoint({6, 3, 3}), {1000, 500, 3}, kPixelTol);
    ExpectNear(cam->WorldToScreenPoint({-2, -1, 1}), {0, 0, 1}, kPixelTol);
    // Three quarters across and up is half of each half extent; at depth 2 those are 4 and 2,
    // giving 2 and 1.
    ExpectNear(cam->ScreenToWorldPoint({750, 375, 2}), {2, 1, 2}, kPixelTol);

    // Tilted and moved: round trips and rays through a projected point still meet it.
    o->transform().SetPositionAndRotation({1, 8, -6}, Quat::Euler(50, 20, 0));
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, 1, 2}, Vec3{-4, 0, 5}}) {
        Vec3 s = cam->WorldToScreenPoint(p);
        // The point must lie in front of the eye for the ray comparison below to make sense.
        ASSERT_GT(s.z, 0);
        ExpectNear(cam->ScreenToWorldPoint(s), p, kPixelTol);
        Ray ray = cam->ScreenPointToRay(s);
        // The ray's origin already lies on the line from the eye to p, so the direction from there
        // to p must equal the ray's own.
        Vec3 toP = p - ray.origin;
        ExpectNear(ray.direction, toP.normalized(), 1e-4f);
        EXPECT_NEAR(Vec3::Dot(ray.origin - o->transform().position(), o->transform().forward()),
                    cam->nearClipPlane(), 1e-4f);
    }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera* cam = TopDown({0, 10, 0}, 5);
    EXPECT_EQ(cam->pixelWidth(), 1080);
    EXPECT_EQ(cam->pixelHeight(), 1920);
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
    // The middle of the right edge is 5 times the aspect, about 8.89 units, from the centre.
    ExpectNear(cam->ScreenToWorldPoint({1920, 540, 10}), {5 * 1920.0f / 1080.0f, 0, 0}, kPixelTol);
    // An explicit aspect overrides the screen's until ResetAspect returns to following it.
    cam->setAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
    // Zero and negative sizes are raised to 1, which keeps the aspect's division defined.
    Screen::SetResolution(0, -4);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Make("Untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = TopDown({0, 10, 0}, 5);
    Camera* second = TopDown({0, 20, 0}, 5);
    EXPECT_EQ(Camera::main(), first);
    // The untagged camera is listed too; the tag matters just for main().
    EXPECT_EQ(Camera::allCameras().size(), 3u);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);  // enabled again: now behind the second
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // Second is still inactive at this point and the remaining live camera is untagged, so there
    // is no main camera.
    GameObject::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    second->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), second);
    // The tag is looked at on each query: a change takes effect without the camera being enabled
    // again.
    second->gameObject().setTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(PlaneTest, RaycastMissesParallelAndBehind) {
    Plane ground(Vec3::up(), Vec3::zero());
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        // The distance is written on a miss as well: 0 when parallel, negative when the plane lies
        // behind. A hit needs a distance above 0, so starting on the plane is a miss. For the
        // slanted ray the direction has length 5 and falls 3, so dropping 3 units takes a distance
        // of 5.
        float enter;
    } cases[] = {
        {"straight down", Ray({1, 4, 2}, Vec3::down()), true, 4},
        {"slanted", Ray({0, 3, 0}, {0, -3, 4}), true, 5},
        {"parallel above", Ray({0, 1, 0}, Vec3::right()), false, 0},
        {"parallel in the plane", Ray({0, 0, 0}, Vec3::forward()), false, 0},
        {"pointing away", Ray({0, 2, 0}, Vec3::up()), false, -2},
        {"origin on the plane", Ray({5, 0, 5}, Vec3::down()), false, 0},
        {"from below, upwards", Ray({0, -2, 0}, Vec3::up()), true, 2},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a Raycast that left it untouched would be noticed.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
    }
    Plane raised(Vec3::up(), Vec3{0, 2, 0});
    float enter = 0;
    ASSERT_TRUE(raised.Raycast(Ray({0, 5, 0}, Vec3::down()), enter));
    EXPECT_FLOAT_EQ(enter, 3);
}

}  // namespace
}  // namespace platform
