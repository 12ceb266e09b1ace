// HumanComponent - the battle's character look (player and enemies):
// ACharacterComponent plus the material its renderers get when it spawns
// (tier application replaces it for enemies).
#pragma once

#include <memory>

#include "battle/components/ACharacterComponent.h"

namespace platform {
class Material;
}  // namespace platform

namespace kro::Battle {

class HumanComponent
    : public Tessel::Component<HumanComponent, Tessel::ComponentTypeId::HumanComponent, ACharacterComponent> {
public:
    std::shared_ptr<platform::Material> initMat;
};

}  // namespace kro::Battle
