// BackpackPilot - the bot in the backpack scene, acting only through touches.
//
// Each visit it spends owed unlocks by tapping offered tiles, follows the
// tutorial's step when one is asked for, buys affordable weapons by pressing
// their price tags and dragging them onto free cells (turning them on the
// rotate area first when only another rotation fits), rerolls the shop when
// nothing could be bought (at most twice a visit; a paid reroll only when the
// money left still buys the cheapest weapon the shop can offer), and finally
// presses the next-field button. Every action is reported as one
// "backpack: ..." line; the arrival line carries the money brought along.
// Multi-frame gestures run as a plan (a sequence stepped once per frame).
#pragma once

#include <string>

#include "content/bot/Pilot.h"
#include "platform/core/Sequence.h"

namespace kro::BackPack {
class GameMain;
class GameStat;
class GridWeaponComponent;
}  // namespace kro::BackPack

namespace kro::bot {

class BackpackPilot : public Pilot {
public:
    void OnSceneEntered(PilotContext& context) override;
    void OnFrame(PilotContext& context, float deltaTime) override;

private:
    void Decide(PilotContext& context, BackPack::GameStat& stat);
    bool TryUnlock(PilotContext& context, BackPack::GameStat& stat);
    bool TryTutorialStep(PilotContext& context, BackPack::GameStat& stat);
    bool TryBuy(PilotContext& context, BackPack::GameStat& stat);
    bool TryReroll(PilotContext& context, BackPack::GameStat& stat);
    void Leave(PilotContext& context, BackPack::GameStat& stat);
    void CheckLastPurchase(PilotContext& context);

    platform::Sequence plan;
    BackPack::GridWeaponComponent* buying = nullptr;  // the weapon of the last purchase plan
    int failedPurchases = 0;
    int rerolls = 0;
    bool reportedStuck = false;
    bool left = false;
};

void RegisterBackpackPilot();

}  // namespace kro::bot
