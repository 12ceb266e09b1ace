// ResettingLifeTimeGroup - the hand-written life-time group shared by
// Tessel::LifeTimeGroup and kro::BackPack::LifeTimeGroup2: it holds the
// entity's life-time component and restarts its count whenever the entity is
// registered (Init), so a pooled entity lives its full time again.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/ComponentGroup.h"

namespace Tessel {

template <class Self, class LifeTimeComponentT>
class ResettingLifeTimeGroup : public ComponentGroup<> {
public:
    LifeTimeComponentT* lifeTimeComponent = nullptr;

    [[nodiscard]] std::uint64_t GetTargetBits() const override {
        return ECSDefinition::GetComponentBit<LifeTimeComponentT>();
    }
    void Init(Entity& target) override {
        lifeTimeComponent = target.GetComponent<LifeTimeComponentT>();
        if (lifeTimeComponent != nullptr) lifeTimeComponent->timeCount = 0;
    }
    [[nodiscard]] std::unique_ptr<ComponentGroup<>> CreateInstance(Entity& /*target*/) const override {
        return std::make_unique<Self>();
    }
    [[nodiscard]] GroupLayout Layout() const noexcept override { return GroupLayout::Of<Self>(); }
};

}  // namespace Tessel
