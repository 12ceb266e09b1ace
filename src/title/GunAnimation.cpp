/*
 * Shows the muzzle flash when the gun's clip raises its event. The flash is moved to the fire
 * point before it is activated, so it does not appear at its old place.
 */
#include "title/GunAnimation.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"

namespace kro::Title {

void GunAnimation::BulletFire() {
    if (firePoint == nullptr || particle == nullptr) return;
    particle->GetTransform().SetPositionAndRotation(firePoint->Position(), firePoint->Rotation());
    particle->SetActive(true);
}

bool GunAnimation::OnClipEvent(std::string_view functionName) {
    if (functionName != "BulletFire") return false;
    BulletFire();
    // True means the name was recognised, even if a missing reference kept the flash from showing.
    return true;
}

void GunAnimation::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(firePoint);
    map.RemapInPlace(particle);
}

}  // namespace kro::Title
