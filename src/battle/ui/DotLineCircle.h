// DotLineCircle - a dotted circle on the ground around its object, drawn by a
// flat mesh whose shader reads "_Range" (radius, world units) and
// "_CenterPosition" (world centre). GunnerSystem sets the gunman's two
// circles to the shortest and the longest gun range. Every frame the values
// go to the renderer through its property block (no material copy).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/NameHash.h"

namespace platform {
class Renderer;
}  // namespace platform

namespace kro::Battle {

class DotLineCircle : public platform::ClonedComponent<DotLineCircle, platform::Behaviour> {
public:
    static constexpr int PROPID_RANGE = platform::NameHash("_Range");
    static constexpr int PROPID_CENTERPOSITION = platform::NameHash("_CenterPosition");

    float range = 1.0F;
    platform::Renderer* circleRenderer = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void OnFrame(float deltaTime) override;

private:
    platform::PropertyBlock block;
};

}  // namespace kro::Battle
