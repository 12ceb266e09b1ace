/*
 * Turns a collected pickup into its effect. The grants change no amounts themselves: they find the
 * target, a currency in GameStat or a component of the player, and raise an event whose listeners
 * do the work. A grant whose target is missing ends without raising anything.
 */
#include "battle/items/ItemGetters.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/CurrencyType.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/buffs/BuffType.h"
#include "data/master/StageData.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/Log.h"

namespace kro::Battle {
namespace {

// The event gets the stored currency itself, so a listener that changes it changes the floor's
// amount. The error text allows for a null type.
void GrantCurrency(SystemBaseItems& items, const kro::Common::CurrencyType* type, int amount) {
    const auto element = items.gameStat->currencies.GetElement(type);
    if (!element) {
        platform::Log::Error("item: no currency of type " + (type != nullptr ? type->typeName : "(none)") +
                             " on this floor; the pickup grants nothing");
        return;
    }
    items.gameEvent->onGetCurrency.Raise(element->value, amount);
}

// Prefers the group recorded in GameStat. The fallback keeps the first group that has data1, and
// since its result is not stored, it searches again on each call.
PlayerGroup* Player(SystemBaseItems& items) {
    if (items.gameStat->playerGroup != nullptr) return items.gameStat->playerGroup;
    PlayerGroup* found = nullptr;
    items.entityManager->Foreach<PlayerGroup>([&found](PlayerGroup& group) {
        if (found == nullptr && group.data1 != nullptr) found = &group;
    });
    return found;
}

}  // namespace

void Item_Money::Get(SystemBaseItems& systemBaseItems) {
    GrantCurrency(systemBaseItems, Resources().currencyType_Money, getAmount);
}

// Experience is GameStat's own exp field, so no currency lookup is needed.
void Item_EXPOrb::Get(SystemBaseItems& systemBaseItems) {
    GameStat& stat = *systemBaseItems.gameStat;
    if (stat.stageData == nullptr) return;
    // With a table of 10 entries, level 9 still gains experience and level 10 does not.
    const auto levels = static_cast<int>(stat.stageData->playerLevelSetting.nextLevelRequire.size());
    if (stat.currentLevel >= levels) return;  // the top level: the orb grants nothing
    systemBaseItems.gameEvent->onGetCurrency.Raise(stat.exp, getAmount);
}

void Item_Gem::Get(SystemBaseItems& systemBaseItems) {
    GrantCurrency(systemBaseItems, Resources().currencyTYpe_Gem, getAmount);
}

void Item_AngelWing::Get(SystemBaseItems& systemBaseItems) {
    PlayerGroup* player = Player(systemBaseItems);
    if (player == nullptr || player->data7 == nullptr || !buffType) return;
    systemBaseItems.gameEvent->onGetBuff.Raise(*player->data7, buffType);
}

void Item_FixedHeal::Get(SystemBaseItems& systemBaseItems) {
    PlayerGroup* player = Player(systemBaseItems);
    if (player == nullptr || player->data6 == nullptr) return;
    // Replaces the target of the previous heal within the room reserved at construction.
    healed.assign(1, player->data6);
    // The sign turns damage into healing: a healAmount of 30 is raised as -30.
    systemBaseItems.gameEvent->onDamage.Raise(healed, -healAmount, false, BuffList{});
}

}  // namespace kro::Battle
