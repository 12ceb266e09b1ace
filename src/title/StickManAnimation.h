// StickManAnimation - a clip event on the title hero: GetCarryCase hangs the
// case by its handle from the hero's hand and lets physics move it.
#pragma once

#include "platform/animation/ClipEventReceiver.h"
#include "platform/core/Behaviour.h"

namespace platform {
class RigidBody;
}

namespace kro::Title {

class StickManAnimation : public platform::ClonedComponent<StickManAnimation, platform::Behaviour>,
                          public platform::ClipEventReceiver {
public:
    platform::Transform* carryCaseHandlePoint = nullptr;
    platform::Transform* carryPoint = nullptr;
    platform::RigidBody* carryCaseRigidbody = nullptr;

    void GetCarryCase();
    bool OnClipEvent(std::string_view functionName) override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Title
