/*
 * Carries experience and level from the run data into GameStat and back. An orb's amount is added
 * elsewhere, through onGetCurrency; this system acts on onGetItem, so the grant must run before
 * that event for the full bar to be seen. It then levels up if needed, writes the result to the
 * run data and gives the bar its new fill, which OnUpdate animates.
 */
#include "battle/rewards/ExperienceSystem.h"

#include <string>

#include "battle/BattleResourcesAccess.h"
#include "battle/GameStat.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/ui/CommonBar.h"
#include "battle/ui/PlayerExperienceUI.h"
#include "data/master/StageData.h"
#include "data/save/SaveData.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

void ExperienceSystem::SetupEvents() {
    gameEvent->onGetItem.Append(
        [this](Tessel::Entity& collector, DropItemComponent& item) { OnGetExperience(collector, item); });
}

void ExperienceSystem::SystemSetupBeforeStart() {
    const kro::Common::SaveData::MainGameData& run = SaveDataOf().mainGame;
    gameStat->currentLevel = run.level;
    gameStat->exp.currentAmount = run.exp;
    gameStat->exp.maxGet = run.expMax;
    if (canvas1 != nullptr && canvas1->expBar != nullptr) canvas1->expBar->SetValue(Fill());
}

float ExperienceSystem::Fill() const {
    const kro::Common::Currency& exp = gameStat->exp;
    // The casts keep the fraction: 30 of 100 gives 0.3, where integer division would give 0. A
    // requirement of 0 shows an empty bar.
    return exp.maxGet > 0 ? static_cast<float>(exp.currentAmount) / static_cast<float>(exp.maxGet) : 0.0F;
}

void ExperienceSystem::OnGetExperience(Tessel::Entity&, DropItemComponent& item) {
    // The grant's class tells orbs from other pickups; a pickup without a grant also ends here.
    if (dynamic_cast<const Item_EXPOrb*>(item.itemGetAttribute.Item()) == nullptr) return;
    kro::Common::Currency& exp = gameStat->exp;
    // Runs before the run data is written, so a level-up saves the emptied bar and the new
    // requirement.
    if (exp.currentAmount >= exp.maxGet) LevelUp();
    kro::Common::SaveData::MainGameData& run = SaveDataOf().mainGame;
    run.exp = exp.currentAmount;
    run.expMax = exp.maxGet;
    if (canvas1 != nullptr && canvas1->expBar != nullptr) canvas1->expBar->SetMainFill(Fill());
}

void ExperienceSystem::LevelUp() {
    if (gameStat->stageData == nullptr) return;
    const kro::Common::StageData& stage = *gameStat->stageData;
    const auto& require = stage.playerLevelSetting.nextLevelRequire;
    // Only a level the table has: a run at its top level cannot go higher.
    if (gameStat->currentLevel >= static_cast<int>(require.size())) return;
    gameStat->currentLevel += 1;
    // With a table of 10, 20, 30, a full bar at level 1 leads to level 2 and entry 1, a
    // requirement of 20. The check above keeps the index inside the table.
    gameStat->exp.maxGet = require[static_cast<std::size_t>(gameStat->currentLevel - 1)];
    gameStat->exp.currentAmount = 0;
    gameStat->openableBlockAddAmount += stage.getOpenableStockWhenLevelUp;
    gameStat->levelUpAmountInThisGame += 1;
    // The level and its rewards are settled by now, so they count without a canvas too.
    if (canvas1 == nullptr) return;
    if (canvas1->levelUpText != nullptr) {
        // Switching off first makes the activation a real change even when the label is still
        // showing from an earlier level-up.
        canvas1->levelUpText->Object().SetActive(false);
        canvas1->levelUpText->Object().SetActive(true);
    }
    if (canvas1->levelUpAmountText != nullptr) {
        // Counts the levels gained in this battle, not the level reached: the third level-up shows
        // +3.
        canvas1->levelUpAmountText->text =
            std::string(PLUS) + std::to_string(gameStat->levelUpAmountInThisGame);
    }
}

void ExperienceSystem::OnUpdate(float deltaTime) {
    if (canvas1 != nullptr && canvas1->expBar != nullptr) canvas1->expBar->AnimateFillUpdate(deltaTime);
}

}  // namespace kro::Battle
