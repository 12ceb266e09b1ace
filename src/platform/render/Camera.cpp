/*
 * Maps points between world, view and pixel space for a camera, tests bounds against its view
 * volume, and hands drawing to WorldPass. Each conversion takes a fresh CameraProjection from the
 * current transform and settings, so no cached matrix can go stale. View space has its origin at
 * the camera, with z as the depth in front of it. Screen positions carry that same depth in z,
 * which is what lets a pixel be turned back into a world point.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldPass.h"

namespace platform {
namespace {
constexpr float kMinDepth = 1e-6F;
}  // namespace

Vec3 CameraProjection::ToView(const Vec3& world) const {
    return glm::inverse(rotation) * (world - position);
}

// The returned z is the original depth, not the clamped one. A point behind the camera still gets
// pixel coordinates, mirrored through the centre, so callers must check that z is positive.
Vec3 CameraProjection::ViewToScreen(const Vec3& view) const {
    float z = view.z;
    // Keeps the divisions below finite while preserving the side of the camera the point is on;
    // exactly zero counts as in front.
    if (std::abs(z) < kMinDepth) z = z < 0 ? -kMinDepth : kMinDepth;
    const float ndcX = view.x / (z * tanHalfFov * aspect);
    const float ndcY = view.y / (z * tanHalfFov);
    return {pixels.x + (ndcX * 0.5F + 0.5F) * pixels.width, pixels.y + (ndcY * 0.5F + 0.5F) * pixels.height,
            view.z};
}

// Inverts ViewToScreen, with screen.z as view depth. With pixels.x 0, width 800, aspect 2 and
// tanHalfFov 1, x = 600 gives ndcX 0.5, and at depth 10 a view x of 10. An empty rectangle yields
// the central axis instead of dividing by zero.
Vec3 CameraProjection::ScreenToView(const Vec3& screen) const {
    const float ndcX = pixels.width > 0 ? (screen.x - pixels.x) / pixels.width * 2.0F - 1.0F : 0.0F;
    const float ndcY = pixels.height > 0 ? (screen.y - pixels.y) / pixels.height * 2.0F - 1.0F : 0.0F;
    return {ndcX * tanHalfFov * aspect * screen.z, ndcY * tanHalfFov * screen.z, screen.z};
}

// Conservative: a box that is outside the volume but not wholly beyond any single plane still
// counts as visible.
bool CameraProjection::InFrustum(const Bounds& worldBounds) const {
    const Vec3 lo = worldBounds.Min();
    const Vec3 hi = worldBounds.Max();
    // Six planes; the box is out when all eight corners lie outside one of them.
    std::array<int, 6> outside{};
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the index pick max or min per axis; corner 5 is (hi.x, lo.y,
        // hi.z).
        const Vec3 world((corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                         (corner & 4) != 0 ? hi.z : lo.z);
        const Vec3 v = ToView(world);
        const float halfWidth = v.z * tanHalfFov * aspect;
        const float halfHeight = v.z * tanHalfFov;
        outside[0] += v.z < nearClip ? 1 : 0;
        outside[1] += v.z > farClip ? 1 : 0;
        outside[2] += v.x < -halfWidth ? 1 : 0;
        outside[3] += v.x > halfWidth ? 1 : 0;
        outside[4] += v.y < -halfHeight ? 1 : 0;
        outside[5] += v.y > halfHeight ? 1 : 0;
    }
    return std::none_of(outside.begin(), outside.end(), [](int count) { return count == 8; });
}

// The listing and the last reported problem are not copied, so a clone registers itself and logs
// its own problems.
Camera::Camera(const Camera& other)
    : ClonedComponent(other),
      enabled(other.enabled),
      fieldOfView(other.fieldOfView),
      nearClip(other.nearClip),
      farClip(other.farClip),
      viewport(other.viewport),
      drawOrder(other.drawOrder),
      clearMode(other.clearMode),
      backgroundColor(other.backgroundColor),
      layerMask(other.layerMask),
      renderTarget(other.renderTarget) {}

int Camera::PixelWidth() const {
    return renderTarget != nullptr ? renderTarget->Width() : Screen::Width();
}
int Camera::PixelHeight() const {
    return renderTarget != nullptr ? renderTarget->Height() : Screen::Height();
}

// The viewport is a fraction of the target: x 0.5 and width 0.5 on 800 pixels give a rectangle
// from 400, 400 wide.
Rect Camera::PixelRect() const {
    const auto w = static_cast<float>(PixelWidth());
    const auto h = static_cast<float>(PixelHeight());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1.0F;
}

CameraProjection Camera::ProjectionFor(const Rect& pixels) const {
    CameraProjection p;
    p.position = GetTransform().Position();
    p.rotation = GetTransform().Rotation();
    // Keeps the tangent finite and positive even for settings that SetupProblem rejects, since
    // point conversions don't check it first. The angle is vertical; aspect widens it
    // horizontally.
    const float fov = std::clamp(fieldOfView, 0.01F, 179.9F);
    p.tanHalfFov = std::tan(glm::radians(fov) * 0.5F);
    p.aspect = pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1.0F;
    p.nearClip = nearClip;
    p.farClip = farClip;
    p.pixels = pixels;
    return p;
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    const CameraProjection p = ProjectionFor(PixelRect());
    return p.ViewToScreen(p.ToView(world));
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    const CameraProjection p = ProjectionFor(PixelRect());
    return p.position + p.rotation * p.ScreenToView(screen);
}

Ray Camera::ScreenRay(const Vec2& screen) const {
    const CameraProjection p = ProjectionFor(PixelRect());
    // Taking the direction at depth 1 keeps it independent of nearClip; only the origin lies on
    // the near plane.
    const Vec3 throughUnitDepth = p.ScreenToView(Vec3(screen, 1.0F));
    const Vec3 direction = p.rotation * glm::normalize(throughUnitDepth);
    return {p.position + p.rotation * p.ScreenToView(Vec3(screen, nearClip)), direction};
}

bool Camera::CanSee(const Bounds& worldBounds) const {
    const Rect pixels = PixelRect();
    if (!SetupProblem(pixels).empty()) return false;
    return ProjectionFor(pixels).InFrustum(worldBounds);
}

void Camera::Render() const {
    RenderTo(renderTarget != nullptr ? *renderTarget : RenderTarget::Screen());
}

void Camera::RenderTo(RenderTarget& target) const {
    WorldPass::Draw(*this, target);
}

// Returns the first problem found, or an empty string when the camera can draw. The negated
// comparisons also reject NaN.
std::string Camera::SetupProblem(const Rect& pixels) const {
    if (pixels.width < 1 || pixels.height < 1) return "its viewport covers no pixels";
    if (!(fieldOfView > 0 && fieldOfView < 180)) {
        return "its field of view " + std::to_string(fieldOfView) + " is outside 0 ... 180 degrees";
    }
    if (!(nearClip > 0)) return "its near clip distance " + std::to_string(nearClip) + " is not positive";
    if (!(farClip > nearClip)) {
        return "its far clip distance " + std::to_string(farClip) + " is not beyond the near one";
    }
    return {};
}

// Logs only when the text differs from the last one reported, so a lasting fault doesn't repeat
// every time.
void Camera::ReportProblem(const std::string& problem) const {
    if (problem == reportedProblem) return;
    reportedProblem = problem;
    const std::string objectName = ObjectOrNull() != nullptr ? Object().name : std::string("?");
    Log::Error("Camera '" + objectName + "': " + problem + "; it draws nothing");
}

// The first match in world and camera order wins; null when no enabled camera has the tag.
Camera* Camera::Main() {
    for (RenderWorld* world : RenderWorld::Loaded()) {
        if (world == nullptr) continue;
        for (Camera* camera : world->Cameras()) {
            if (camera->enabled && camera->Object().CompareTag(kMainCameraTag)) return camera;
        }
    }
    return nullptr;
}

void Camera::OnAttach(Scene& owner) {
    listing.Attach(owner);
}

void Camera::OnDetach(Scene& owner) {
    listing.Detach(owner, *this);
}

void Camera::OnActiveChanged(bool activeInHierarchy) {
    listing.ActiveChanged(activeInHierarchy, *this);
}

}  // namespace platform
