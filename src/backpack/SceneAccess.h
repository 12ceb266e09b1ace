// SceneAccess - what every backpack system reaches outside its bundles: the
// process singleton's save and resources, the scene's easing curve, the pick
// rays into the scene's physics, and the small rotation helpers of the
// grid. Main thread only; the singleton must be initialised (GameMain waits
// for it before any system exists).
#pragma once

#include <cstdint>
#include <memory>

#include "data/save/SaveData.h"
#include "framework/fwd.h"
#include "platform/core/Math.h"

namespace kro::Common {
class AItemStatus;
class ResourcesData;
}  // namespace kro::Common

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace kro::BackPack {

class BackPackSceneData;
class GameFunction;
class GridWeaponComponent;

[[nodiscard]] kro::Common::SaveData& Save();
[[nodiscard]] kro::Common::ResourcesData& Resources();
[[nodiscard]] const BackPackSceneData& SceneData();
[[nodiscard]] kro::Common::TutorialState CurrentTutorialState();
// Writes the whole save document.
void WriteSave();

// The first item of the item table with this ID, nullptr when none has it.
[[nodiscard]] std::shared_ptr<kro::Common::AItemStatus> FindItemByID(int id);
// A weapon of the item from the scene's pool: its entity's GridWeaponComponent,
// with itemStatus set. nullptr (and nothing left in use) when the item's
// template has no holder or no GridWeaponComponent. Not registered yet.
[[nodiscard]] GridWeaponComponent* SpawnGridWeapon(GameFunction& gameFunction,
                                                   const std::shared_ptr<kro::Common::AItemStatus>& item);

// The scene's easing curve at t; Ease clamps t to 0 ... 1 first, EaseUnclamped does not.
[[nodiscard]] float Ease(float t);
[[nodiscard]] float EaseUnclamped(float t);

// The entity of the holder on the nearest collider along the ray, or nullptr.
[[nodiscard]] Tessel::Entity* RayCastEntity(const platform::Vec3& origin, const platform::Vec3& direction,
                                            float maxDistance, std::uint32_t layerMask);
// Through a screen point of the camera.
[[nodiscard]] Tessel::Entity* ScreenRayCastEntity(const platform::Camera& camera,
                                                  const platform::Vec3& screenPoint, float maxDistance,
                                                  std::uint32_t layerMask);
// The entity of an object's holder, nullptr when it has none or it was never turned into one.
[[nodiscard]] Tessel::Entity* EntityOf(const platform::SceneObject& object);

// A turn of r quarter turns about the vertical axis.
[[nodiscard]] platform::Quat QuarterTurns(int r);
[[nodiscard]] platform::Quat YawDegrees(float degrees);
// Normalised linear interpolation along the shorter way.
[[nodiscard]] platform::Quat Nlerp(const platform::Quat& from, const platform::Quat& to, float t);
// Spherical interpolation, t clamped to 0 ... 1.
[[nodiscard]] platform::Quat Slerp(const platform::Quat& from, const platform::Quat& to, float t);

}  // namespace kro::BackPack
