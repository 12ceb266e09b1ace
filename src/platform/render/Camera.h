// Camera - a perspective view of the loaded scenes from its object's placement.
//
// The camera looks along its object's forward (+z) with its up (+y); scale is
// ignored. Projection: vertical field of view in degrees, near and far clip
// distances in world units, and a viewport rect normalised to the target
// (the screen, or renderTarget when set). Screen points are pixels from the
// bottom-left corner of that target; their z is the depth along the view
// direction in world units, in both directions of conversion, so
// ScreenToWorld(WorldToScreen(p)) == p. A camera with a degenerate setup
// (zero-size viewport, field of view outside 0 ... 180, near <= 0 or far <=
// near) still converts without NaNs but draws nothing, with one log line.
// While active in a scene it is listed in the scene's RenderWorld; Main() is
// the first enabled one tagged "MainCamera".
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Bounds.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/Ray.h"
#include "platform/core/ServiceListing.h"
#include "platform/render/Rect.h"
#include "platform/render/Rgba.h"

namespace platform {

class RenderWorld;

class RenderTarget;

enum class CameraClear { SolidColor = 0, Nothing = 1 };

// The numbers of one camera's projection onto one pixel area (a camera pass computes it once).
struct CameraProjection {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float tanHalfFov = 1;
    float aspect = 1;
    float nearClip = 0.3F;
    float farClip = 1000;
    Rect pixels{0, 0, 1, 1};

    [[nodiscard]] Vec3 ToView(const Vec3& world) const;       // camera space: x right, y up, z forward
    [[nodiscard]] Vec3 ViewToScreen(const Vec3& view) const;  // pixels, z = depth
    [[nodiscard]] Vec3 ScreenToView(const Vec3& screen) const;
    [[nodiscard]] bool InFrustum(const Bounds& worldBounds) const;
};

class Camera : public ClonedComponent<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other);
    Camera& operator=(const Camera&) = delete;
    ~Camera() override = default;

    static constexpr const char* kMainCameraTag = "MainCamera";

    bool enabled = true;
    float fieldOfView = 60.0F;  // vertical, degrees
    float nearClip = 0.3F;
    float farClip = 1000.0F;
    Rect viewport{0, 0, 1, 1};  // normalised to the target
    float drawOrder = 0;        // cameras draw in increasing order
    CameraClear clearMode = CameraClear::SolidColor;
    Rgba backgroundColor{0.19F, 0.30F, 0.47F, 1.0F};
    std::uint32_t layerMask = 0xFFFFFFFFU;  // bit n set: objects on layer n are drawn
    RenderTarget* renderTarget = nullptr;   // not owned; nullptr draws to the screen

    // The viewport in pixels of the target and the target's size.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Vec3 WorldToScreen(const Vec3& world) const;
    [[nodiscard]] Vec3 ScreenToWorld(const Vec3& screen) const;
    // The ray from the near plane through a screen point (unit direction).
    [[nodiscard]] Ray ScreenRay(const Vec2& screen) const;
    [[nodiscard]] Ray ScreenRay(const Vec3& screen) const { return ScreenRay(Vec2(screen)); }
    // True when any part of the box may be inside the view.
    [[nodiscard]] bool CanSee(const Bounds& worldBounds) const;

    // Draws this camera's view now: into renderTarget, or the screen's frame when it has none.
    void Render() const;
    void RenderTo(RenderTarget& target) const;

    // The projection onto a viewport of the given pixel size (the target's by default).
    [[nodiscard]] CameraProjection ProjectionFor(const Rect& pixels) const;
    // Empty when the camera can draw; otherwise why not.
    [[nodiscard]] std::string SetupProblem(const Rect& pixels) const;
    // Logs a setup problem once per kind of problem.
    void ReportProblem(const std::string& problem) const;

    [[nodiscard]] static Camera* Main();

protected:
    void OnAttach(Scene& owner) override;
    void OnDetach(Scene& owner) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    ServiceListing<RenderWorld> listing;
    mutable std::string reportedProblem;
};

}  // namespace platform
