// GameRuleSystem - owns the floor's clock and decides how the floor ends.
//
// The floor is cleared when battleTime has run out while the player lives
// (onGameCleared; the enemies still alive then die without drops), and
// fails at once when the player dies (his guns fall, playable turns false,
// onGameFailed). Either end removes the main systems, this one included, so
// a floor ends exactly once. It also counts the whole seconds played, shows
// the floor number and the time left, and keeps the status panel over the
// player. Canvases: progressUI, playerStatusUI.
#pragma once

#include <string>

#include "battle/ui/CanvasFields.h"
#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace platform {
class UiRect;
}  // namespace platform

namespace kro::Battle {

class HitpointComponent;
class PlayerStatusUI;
class ProgressUI;

class GameRuleSystem : public AGameSystem,
                       public Tessel::IUpdateSystem,
                       public ISystemUseUI<ProgressUI, PlayerStatusUI> {
public:
    void SetupGameStat() override;
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void JudgePlayerDead(HitpointComponent& hitpoint);

    // "field 01" for the first floor (index 0).
    [[nodiscard]] static std::string FieldNumberText(int floorIndex);
    // Whole minutes and the seconds within the minute, "MM:SS"; time past the end shows as 00:00.
    [[nodiscard]] static std::string RemainTimeText(float battleTime);

private:
    void ClearFloor();
    void PlaceStatusPanel();

    float playTimeCounter = 0.0F;
    Tessel::Entity* player = nullptr;
    platform::UiRect* statusPanelParent = nullptr;
};

}  // namespace kro::Battle
