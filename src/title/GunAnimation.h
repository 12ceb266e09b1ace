// GunAnimation - a clip event on the title hero's gun: BulletFire puts the
// muzzle flash at the fire point and shows it.
#pragma once

#include "platform/animation/ClipEventReceiver.h"
#include "platform/core/Behaviour.h"

namespace kro::Title {

class GunAnimation : public platform::ClonedComponent<GunAnimation, platform::Behaviour>,
                     public platform::ClipEventReceiver {
public:
    platform::Transform* firePoint = nullptr;
    platform::SceneObject* particle = nullptr;

    void BulletFire();
    bool OnClipEvent(std::string_view functionName) override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Title
