/*
 * Applies the debug menu's requests by changing the running game's state in place. Typed amounts
 * pass through ParseAmount before any game object is touched. Battle and backpack changes go
 * through the master system of the GameMain handed in, while gems, the save reset and the resource
 * lookups start from the current Singleton. No state is kept here between calls, so each action
 * looks up what it needs afresh.
 */
#include "debug/DebugMenuActions.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "backpack/GameMain.h"
#include "backpack/GameStat.h"
#include "battle/BattleResources.h"
#include "battle/GameMain.h"
#include "battle/GameStat.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/items/ItemType.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/Entity.h"
#include "framework/backpack/MasterSystem.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/MasterSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

namespace kro::GameDebug {
namespace {

constexpr const char* kTitleScene = "TitleScene";

// The log line quotes the text as it was typed, spaces included, because ParseAmount trims only
// its own view.
std::optional<int> AmountOrLog(std::string_view what, std::string_view text) {
    const std::optional<int> amount = DebugMenuActions::ParseAmount(text);
    if (!amount) {
        platform::Log::Info("DebugManager: " + std::string(what) + " \"" + std::string(text) +
                            "\" is not a whole number of 0 or more; ignored");
    }
    return amount;
}

// Returns null, after logging, while no Singleton exists, so a caller only has to test the pointer
// and stop.
kro::Common::Singleton* Ready(std::string_view action) {
    auto* singleton = kro::Common::Singleton::Current();
    if (singleton == nullptr) {
        platform::Log::Info("DebugManager: " + std::string(action) + " waits for the game to start; ignored");
    }
    return singleton;
}

// False means there is no battle, no resources or no money element in the floor's currencies, and
// lets SetMoney try the backpack. The amount replaces the balance and is not added to it: with a
// maxGet of 500, an amount of 800 gives 500 and 200 gives 200.
bool SetBattleMoney(kro::Battle::GameMain* battle, int amount) {
    kro::Battle::MasterSystem* master = battle != nullptr ? battle->GetMasterSystem() : nullptr;
    const auto* singleton = kro::Common::Singleton::Current();
    if (master == nullptr || singleton == nullptr || singleton->resourceData == nullptr ||
        !singleton->resourceData->battle) {
        return false;
    }
    const auto element =
        master->GetGameStat().currencies.GetElement(singleton->resourceData->battle->currencyType_Money);
    if (!element) return false;
    kro::Common::Currency& money = element->value;
    money.currentAmount = std::min(amount, money.maxGet);
    return true;
}

bool SetBackPackMoney(kro::BackPack::GameMain* backpack, int amount) {
    kro::BackPack::MasterSystem* master = backpack != nullptr ? backpack->GetMasterSystem() : nullptr;
    if (master == nullptr) return false;
    master->GetGameStat().currentMoney = amount;
    // Raised after the assignment, since what it triggers saves and shows currentMoney as it
    // stands at that moment.
    master->GetGameEvent().onConsumeMoney.Raise(0);
    return true;
}

}  // namespace

// Trims, parses, then demands that the parse used up the whole text. " 120 " starts at index 1 and
// ends at index 3, so three characters remain and give 120. "12a" stops early, "+5" is refused by
// from_chars, a number beyond int reports an error, and "-5" parses but fails the sign check.
// Blank text returns before the second search, which can therefore rely on finding a character.
std::optional<int> DebugMenuActions::ParseAmount(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

void DebugMenuActions::SetMoney(std::string_view text, kro::Battle::GameMain* battle,
                                kro::BackPack::GameMain* backpack) {
    const std::optional<int> amount = AmountOrLog("money", text);
    if (!amount) return;
    // The || stops at the first success, so the backpack is not touched once a battle has taken
    // the amount, and the log line is reached only when both refuse.
    if (SetBattleMoney(battle, *amount) || SetBackPackMoney(backpack, *amount)) return;
    platform::Log::Info("DebugManager: money can only be set in a running battle or backpack scene; ignored");
}

void DebugMenuActions::SetGem(std::string_view text) {
    const std::optional<int> amount = AmountOrLog("gems", text);
    if (!amount) return;
    if (auto* singleton = Ready("setting gems")) singleton->saveData.gem = *amount;
}

void DebugMenuActions::TogglePause() {
    // The comparison is exact, so a game running at 2.0 goes to 1 on the first press and pauses on
    // the second.
    platform::FrameClock::SetTimeScale(platform::FrameClock::TimeScale() == 1.0F ? 0.0F : 1.0F);
}

// Collects the master system, the player and the orb template first and tests them together, so a
// refused request has spawned nothing.
void DebugMenuActions::ForceLevelUp(kro::Battle::GameMain* battle) {
    kro::Battle::MasterSystem* master = battle != nullptr ? battle->GetMasterSystem() : nullptr;
    const auto* singleton = kro::Common::Singleton::Current();
    const auto* resources = singleton != nullptr ? singleton->resourceData : nullptr;
    const kro::Battle::ItemType* orbType =
        resources != nullptr && resources->battle ? resources->battle->itemType_Exp : nullptr;
    const kro::Battle::EntityComponent* orbTemplate = nullptr;
    if (orbType != nullptr && orbType->itemPrefab.Item() != nullptr) {
        const platform::SceneObject* prefab = orbType->itemPrefab.Item()->Get();
        orbTemplate = prefab != nullptr ? prefab->GetComponent<kro::Battle::EntityComponent>() : nullptr;
    }
    kro::Battle::GameStat* stat = master != nullptr ? &master->GetGameStat() : nullptr;
    if (stat == nullptr || stat->playerEC == nullptr || orbTemplate == nullptr) {
        platform::Log::Info(
            "DebugManager: a level-up needs a running battle with its player and experience orbs; ignored");
        return;
    }
    Tessel::Entity& orb = master->GetGameFunction().onSpawnEntityFromPool(*orbTemplate);
    master->GetGameEvent().onSpawnedEntity.Raise(orb);
    // The amount is written to the spawned orb, not to the template. An orb with no drop component
    // or a different getter keeps its own amount, but is still moved to the player.
    if (auto* drop = orb.GetComponent<kro::Battle::DropItemComponent>()) {
        if (auto* experience = dynamic_cast<kro::Battle::Item_EXPOrb*>(drop->itemGetAttribute.Item())) {
            experience->getAmount = kLevelUpExperience;
        }
    }
    orb.transform->SetPosition(stat->playerEC->GetTransform().Position());
}

void DebugMenuActions::ForceClear(kro::Battle::GameMain* battle) {
    kro::Battle::MasterSystem* master = battle != nullptr ? battle->GetMasterSystem() : nullptr;
    if (master == nullptr) {
        platform::Log::Info("DebugManager: a floor can only be cleared in a running battle; ignored");
        return;
    }
    master->GetGameStat().battleTime = 0;
}

void DebugMenuActions::ResetSaveData() {
    auto* singleton = Ready("resetting the save");
    if (singleton == nullptr) return;
    // Only the save data inside the Singleton is replaced; the Singleton itself stays. Save runs
    // before the scene load is requested, so the defaults are already stored by then.
    singleton->saveData = kro::Common::SaveData();
    singleton->Save();
    platform::SceneLoader::Load(kTitleScene);
}

}  // namespace kro::GameDebug
