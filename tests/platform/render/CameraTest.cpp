/*
 * Sends points from world to screen and back for several camera poses, then checks clipping,
 * degenerate settings and the choice of the main camera. The parameterised cases start from points
 * in the camera's own space, carry them to the world with its transform and compare what the
 * projection returns. Both fixtures reset the screen before a camera is made, so pixel sizes do
 * not depend on tests that ran earlier.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"

namespace {

using platform::Camera;
using platform::Engine;
using platform::Vec2;
using platform::Vec3;

// The rect is in fractions of the picture, so {0.5, 0, 0.5, 1} is its right half.
struct Pose {
    const char* name;
    Vec3 position;
    Vec3 euler;
    float fieldOfView;
    platform::Rect rect;
};

// GoogleTest finds this overload through the argument's namespace and puts the name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const Pose& pose, std::ostream* out) {
    *out << pose.name;
}

class CameraTest : public ::testing::TestWithParam<Pose> {
protected:
    void SetUp() override {
        platform::Screen::Reset();
        const Pose& pose = GetParam();
        auto& object = engine.Current().CreateObject("camera");
        object.GetTransform().localPosition = pose.position;
        object.GetTransform().SetEulerAngles(pose.euler);
        camera = &object.AddComponent<Camera>();
        camera->fieldOfView = pose.fieldOfView;
        camera->viewport = pose.rect;
    }

    Engine engine;
    // Borrowed from the scene object; SetUp sets it again for each case, because GoogleTest builds
    // a new fixture every time.
    Camera* camera = nullptr;
};

// Given in the camera's own space, where z is the distance ahead. All lie in front, at depths from
// 0.5 to 60, and the tests turn them into world points.
const Vec3 kWorldPoints[] = {{0, 0, 5}, {1.5F, -0.7F, 8}, {-3, 2, 20}, {0.2F, 0.1F, 0.5F}, {10, 4, 60}};

TEST_P(CameraTest, WorldToScreenToWorldReturnsToThePointAtTheSameDepth) {
    for (const Vec3& local : kWorldPoints) {
        const Vec3 world = camera->GetTransform().TransformPoint(local);
        const Vec3 screen = camera->WorldToScreen(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3F) << "depth is measured along the view direction";
        const Vec3 back = camera->ScreenToWorld(screen);
        // A small error in pixels grows with depth on the way back, so the tolerance does too:
        // 0.06 at depth 60, but never less than 0.001.
        EXPECT_NEAR(glm::distance(back, world), 0.0F, 1e-3F * std::max(1.0F, local.z));
    }
}

TEST_P(CameraTest, RayThroughAPixelPassesThroughThePointDrawnThere) {
    for (const Vec3& local : kWorldPoints) {
        const Vec3 world = camera->GetTransform().TransformPoint(local);
        // The depth is dropped here, so the ray knows only the pixel.
        const platform::Ray ray = camera->ScreenRay(Vec2(camera->WorldToScreen(world)));
        EXPECT_NEAR(glm::length(ray.direction), 1.0F, 1e-5F);
        // With a direction of unit length this is the distance along the ray to its closest
        // approach to the point. If the ray passes through the point, GetPoint at that distance is
        // the point itself.
        const float along = glm::dot(world - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0F);
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), world), 0.0F, 1e-3F * std::max(1.0F, local.z));
    }
}

TEST_P(CameraTest, ViewAxisProjectsToTheViewportCentre) {
    const Vec3 ahead = camera->GetTransform().TransformPoint({0, 0, 10});
    const Vec3 screen = camera->WorldToScreen(ahead);
    const platform::Rect pixels = camera->PixelRect();
    EXPECT_NEAR(screen.x, pixels.Center().x, 1e-2F);
    EXPECT_NEAR(screen.y, pixels.Center().y, 1e-2F);
    const Vec3 rightAndUp = camera->WorldToScreen(camera->GetTransform().TransformPoint({1, 1, 10}));
    EXPECT_GT(rightAndUp.x, screen.x) << "camera right is screen right";
    EXPECT_GT(rightAndUp.y, screen.y) << "camera up is screen up (pixels count from the bottom)";
}

// The lambda makes the pose's name the suffix of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Poses, CameraTest,
    ::testing::Values(Pose{"Origin", {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}},
                      Pose{"TiltedDown", {0, 14, -6}, {55, 0, 0}, 40, {0, 0, 1, 1}},
                      Pose{"Turned", {3, 1, 2}, {10, 135, 5}, 90, {0, 0, 1, 1}},
                      Pose{"RightHalfViewport", {0, 2, 0}, {0, -30, 0}, 60, {0.5F, 0, 0.5F, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class CameraSetupTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Screen::Reset(); }

    Camera& MakeCamera() { return engine.Current().CreateObject("camera").AddComponent<Camera>(); }

    Engine engine;
};

TEST_F(CameraSetupTest, FrustumTestKeepsWhatIsInFrontWithinTheClipDistances) {
    Camera& camera = MakeCamera();
    camera.farClip = 50;
    const Vec3 half(0.5F);
    EXPECT_TRUE(camera.CanSee({{0, 0, 10}, half}));
    EXPECT_FALSE(camera.CanSee({{0, 0, -10}, half})) << "behind the camera";
    EXPECT_FALSE(camera.CanSee({{0, 0, 60}, half})) << "beyond the far plane";
    EXPECT_FALSE(camera.CanSee({{30, 0, 10}, half})) << "far outside the field of view";
    // The centre is almost at the camera and part of the box lies behind it. A box must be kept
    // while any part of it is in view.
    EXPECT_TRUE(camera.CanSee({{0, 0, 0.1F}, Vec3(1)})) << "straddling the near plane";
}

TEST_F(CameraSetupTest, PixelRectFollowsTheTargetTexture) {
    Camera& camera = MakeCamera();
    platform::RenderTarget target(200, 100);
    camera.renderTarget = &target;
    // The upper half of a 200 x 100 picture: y = 0.5 * 100 = 50, height 50, width 200, which makes
    // the aspect 200 / 50 = 4.
    camera.viewport = {0, 0.5F, 1, 0.5F};
    EXPECT_EQ(camera.PixelRect(), (platform::Rect{0, 50, 200, 50}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 4.0F);
    // Without a target the camera measures against the screen, which SetUp has put back to its
    // default size.
    camera.renderTarget = nullptr;
    EXPECT_EQ(camera.PixelWidth(), platform::Screen::kDefaultWidth);
}

TEST_F(CameraSetupTest, DegenerateSetupConvertsWithoutNansAndDrawsNothingWithOneLogLine) {
    platform::LogCapture log;
    Camera& camera = MakeCamera();
    // An empty viewport and a zero angle both put a zero where a plain projection divides, which
    // would give infinities or NaNs.
    camera.viewport = {0, 0, 0, 0};
    camera.fieldOfView = 0;
    const Vec3 screen = camera.WorldToScreen({1, 2, 3});
    const Vec3 world = camera.ScreenToWorld({10, 10, 5});
    for (const float v : {screen.x, screen.y, screen.z, world.x, world.y, world.z})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_FALSE(camera.CanSee({{0, 0, 5}, Vec3(1)}));

    platform::RenderTarget target(8, 8);
    camera.RenderTo(target);
    camera.RenderTo(target);
    EXPECT_EQ(log.Count("it draws nothing"), 1);
    EXPECT_EQ(target.ColorTexture().GetPixel(4, 4), (platform::Color32{0, 0, 0, 0}))
        << "the target is untouched";

    // The viewport and the angle are usable again, which leaves the empty clip range as the one
    // reason to complain.
    camera.viewport = {0, 0, 1, 1};
    camera.fieldOfView = 60;
    camera.farClip = camera.nearClip;
    camera.RenderTo(target);
    EXPECT_TRUE(log.Contains("far clip distance"));
}

TEST_F(CameraSetupTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera& other = MakeCamera();
    // A camera that is enabled but has no tag does not count.
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& object = engine.Current().CreateObject("main");
    object.tag = Camera::kMainCameraTag;
    Camera& main = object.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);
    main.enabled = false;
    EXPECT_EQ(Camera::Main(), nullptr);
    main.enabled = true;
    // The component is enabled again, so only the inactive object can rule the camera out here.
    object.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)other;
}

}  // namespace
