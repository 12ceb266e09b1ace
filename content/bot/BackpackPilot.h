// BackpackPilot - the bot in the backpack scene, acting only through touches.
//
// Each visit it spends owed unlocks by tapping offered tiles, follows the
// tutorial's step when one is asked for, buys affordable weapons by pressing
// their price tags and dragging them onto free cells (turning them on the
// rotate area first when only another rotation fits), rerolls the shop when
// nothing could be bought (as often as the bot profile allows; a paid reroll
// only when the money left still buys the cheapest weapon the shop can
// offer), and finally presses the next-field button. A profile that trades
// makes room for a better affordable offer that no free cells hold: it parks
// a placed weapon a higher tier of its kind replaced, else its cheapest one
// worth less than the offer, in the temporary slot (leaving sells it), and
// sells replaced weapons on the sell area, also when the sale pays for an
// offer the money alone does not. A weapon on the grid still fires, so
// nothing is traded that buys nothing better. What the visit bought, sold,
// parked and rerolled goes into the progress's visit. Every action is
// reported as one "backpack: ..." line; the arrival line carries the money
// brought along.
// Multi-frame gestures run as a plan (a sequence stepped once per frame).
#pragma once

#include <optional>
#include <string>

#include "content/bot/BotProfile.h"
#include "content/bot/Pilot.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace kro::BackPack {
class GameMain;
class GameStat;
class GridWeaponComponent;
}  // namespace kro::BackPack

namespace kro::bot {

// A shuffle of the grid: a placed weapon parked for a moment so that an offer fits, then put back.
struct Rearrangement {
    BackPack::GridWeaponComponent* offer = nullptr;
    platform::Vec3i offerCell{0, 0, 0};
    int offerRotation = 0;
    BackPack::GridWeaponComponent* lifted = nullptr;
    platform::Vec3i liftedCell{0, 0, 0};
    int liftedRotation = 0;
    bool offerTried = false;
};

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
    // The profile's trades, each only to make room for a better offer: sell a replaced weapon, park one.
    bool TrySell(PilotContext& context, BackPack::GameStat& stat);
    bool TryPark(PilotContext& context, BackPack::GameStat& stat);
    [[nodiscard]] bool CanPark() const;
    // Parks a placed weapon when that lets a cramped offer in and the weapon fits back beside it.
    bool TryRearrange(PilotContext& context, BackPack::GameStat& stat);
    bool StepRearrangement(PilotContext& context, BackPack::GameStat& stat);
    void CheckLastReturn(PilotContext& context);
    void StartMove(PilotContext& context, BackPack::GameStat& stat, BackPack::GridWeaponComponent& weapon,
                   const char* area);
    void CheckLastMove(PilotContext& context);

    platform::Sequence plan;
    BackPack::GridWeaponComponent* buying = nullptr;  // the weapon of the last purchase plan
    int failedPurchases = 0;
    int rerolls = 0;
    bool reportedStuck = false;
    bool left = false;
    const BotProfile* profile = &CurrentProfile();
    int purchases = 0;
    BackPack::GridWeaponComponent* moving = nullptr;  // the weapon of the last sale or park plan
    bool movingToSale = false;
    WeaponTrade movingTrade;
    int moneyBeforeMove = 0;
    std::optional<WeaponTrade> parked;  // sold when the bot leaves
    bool parkTried = false;
    bool tradesFailed = false;  // a drop on an area did not take: no more trades this visit
    std::optional<Rearrangement> rearranging;
    // The weapon of the last plan out of the temporary slot.
    BackPack::GridWeaponComponent* returning = nullptr;
};

void RegisterBackpackPilot();

}  // namespace kro::bot
