// TopDownCharacterGroup (slot 1) - the hand-written group of the framework's
// top-down mover: the movement component and the entity's placement node.
// Registering an entity (Init) builds the component's cast fan.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/ComponentGroup.h"
#include "framework/TopDownCharacterMovementComponent.h"

namespace Tessel {

class TopDownCharacterGroup : public ComponentGroup<> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::TopDownCharacterGroup;

    TopDownCharacterMovementComponent* characterMovement = nullptr;
    platform::Transform* transform = nullptr;

    [[nodiscard]] std::uint64_t GetTargetBits() const override;
    void Init(Entity& target) override;
    [[nodiscard]] std::unique_ptr<ComponentGroup<>> CreateInstance(Entity& target) const override;
    [[nodiscard]] GroupLayout Layout() const noexcept override {
        return GroupLayout::Of<TopDownCharacterGroup>();
    }
};

}  // namespace Tessel
