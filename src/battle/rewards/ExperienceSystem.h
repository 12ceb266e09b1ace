// ExperienceSystem - the player's experience and level on a floor.
//
// Before the first frame the run's level, experience and requirement (save
// run data) become GameStat's. Experience orbs add their amount through
// onGetCurrency (the currency system caps it at the level's requirement);
// after each orb (onGetItem) a full bar levels the player up once: the next
// level's requirement from the stage's table (entry L - 1 for level L), the
// bar starts again at 0 (any surplus is lost), and the floor earns the
// stage's getOpenableStockWhenLevelUp backpack blocks. At the top level (the
// table's length) orbs add nothing. The run data's exp and expMax follow
// every orb. Canvas: playerExperienceUI (bar, level-up label, "+N").
#pragma once

#include <string_view>

#include "battle/ui/CanvasFields.h"
#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class DropItemComponent;

class ExperienceSystem : public AGameSystem,
                         public Tessel::IUpdateSystem,
                         public ISystemUseUI<PlayerExperienceUI> {
public:
    static constexpr std::string_view PLUS = "+";

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void OnGetExperience(Tessel::Entity& collector, DropItemComponent& item);

private:
    void LevelUp();
    [[nodiscard]] float Fill() const;
};

}  // namespace kro::Battle
