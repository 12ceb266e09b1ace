/*
 * Gives the scene's systems short paths to the process singleton, the weapon pool, the physics
 * world and rotation maths. Save, Resources and SceneData return references into the singleton's
 * data, so writes through Save reach the document that WriteSave stores. Screen picks become a
 * world ray, then a collider, then the entity of the holder on its object.
 */
#include "backpack/SceneAccess.h"

#include <algorithm>

#include "backpack/BackPackSceneData.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/GameFunction.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace kro::BackPack {

kro::Common::SaveData& Save() {
    return kro::Common::Singleton::Get().saveData;
}

kro::Common::ResourcesData& Resources() {
    return *kro::Common::Singleton::Get().resourceData;
}

// Dereferences backPackSceneData unchecked, so it must be set before either easing function is
// called.
const BackPackSceneData& SceneData() {
    return *Resources().backPackSceneData;
}

kro::Common::TutorialState CurrentTutorialState() {
    return Save().tutorialState;
}

void WriteSave() {
    kro::Common::Singleton::Get().Save();
}

// Empty table entries are skipped, and the caller shares ownership of the item found.
std::shared_ptr<kro::Common::AItemStatus> FindItemByID(int id) {
    for (const auto& item : Resources().itemStatuses()) {
        if (item && item->ID == id) return item;
    }
    return nullptr;
}

GridWeaponComponent* SpawnGridWeapon(GameFunction& gameFunction,
                                     const std::shared_ptr<kro::Common::AItemStatus>& item) {
    // Both template checks come before the pool is asked, so these failures have no entity to give
    // back.
    if (!item || item->gridWeaponPrefab == nullptr) return nullptr;
    const auto* holder = item->gridWeaponPrefab->GetComponent<EntityComponent>();
    if (holder == nullptr) return nullptr;
    Tessel::Entity& entity = gameFunction.onSpawnEntityFromPool(*holder);
    auto* weapon = entity.GetComponent<GridWeaponComponent>();
    if (weapon == nullptr) {
        entity.gameObject->SetActive(false);  // back to the pool: it was never registered
        return nullptr;
    }
    weapon->itemStatus = item;
    return weapon;
}

float Ease(float t) {
    return SceneData().animationCurve.Evaluate(std::clamp(t, 0.0F, 1.0F));
}

float EaseUnclamped(float t) {
    return SceneData().animationCurve.Evaluate(t);
}

Tessel::Entity* RayCastEntity(const platform::Vec3& origin, const platform::Vec3& direction,
                              float maxDistance, std::uint32_t layerMask) {
    platform::PhysicsWorld* world = platform::PhysicsWorld::Current();
    if (world == nullptr) return nullptr;
    platform::RayHit hit;
    // Only the hit that the ray reports is examined: if its object has no holder the pick yields
    // nullptr, and nothing behind it is tried.
    if (!world->RayCast(origin, direction, hit, maxDistance, layerMask) || hit.collider == nullptr)
        return nullptr;
    return EntityOf(hit.collider->Object());
}

Tessel::Entity* ScreenRayCastEntity(const platform::Camera& camera, const platform::Vec3& screenPoint,
                                    float maxDistance, std::uint32_t layerMask) {
    const platform::Ray ray = camera.ScreenRay(screenPoint);
    return RayCastEntity(ray.origin, ray.direction, maxDistance, layerMask);
}

Tessel::Entity* EntityOf(const platform::SceneObject& object) {
    const auto* holder = object.GetComponent<EntityComponent>();
    return holder == nullptr ? nullptr : holder->owner();
}

platform::Quat QuarterTurns(int r) {
    return YawDegrees(90.0F * static_cast<float>(r));
}

platform::Quat YawDegrees(float degrees) {
    return platform::EulerDegrees(0, degrees, 0);
}

platform::Quat Nlerp(const platform::Quat& from, const platform::Quat& to, float t) {
    // q and -q are the same rotation; a negative dot product means the blend would take the long
    // way round, so the target is negated.
    const platform::Quat target = glm::dot(from, to) < 0 ? -to : to;
    // A straight blend shortens the quaternion: halfway between turns 90 degrees apart its length
    // is about 0.92, so it is scaled back to 1. Unlike in Slerp, t is not clamped.
    return glm::normalize(from * (1.0F - t) + target * t);
}

platform::Quat Slerp(const platform::Quat& from, const platform::Quat& to, float t) {
    return glm::slerp(from, to, std::clamp(t, 0.0F, 1.0F));
}

}  // namespace kro::BackPack
