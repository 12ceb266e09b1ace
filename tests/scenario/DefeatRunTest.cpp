// A run that ends in a defeat on its first floor: a gunman left with 1 hit
// point, carrying 3 gems from earlier floors, stands under hordes of chasers
// while the bot watches. The failed screen closes the run; its restart returns to the
// title, and the save keeps the run's gems once, one defeat, and the result
// data the bot counted.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "data/save/Singleton.h"

namespace kro::scenario {
namespace {

constexpr int kCarriedGems = 3;
constexpr int kChaserHorde = 2;  // enemy set: ten chasers over four seconds

class DefeatRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        battlePilotHoldsStill = true;
    }
    // A gunman standing among chasers crowding in from the start: some come within reach of a swipe.
    void PrepareBattle() override {
        Save().mainGame.hp = 1;
        Save().mainGame.gem = kCarriedGems;
        Common::FloorData& floor = Stage().floorDatas.at(0);
        floor.battleTime = 120.0F;
        floor.fixSpawnVeriations.assign(1, Common::SpawnVariationBlock(0));
        for (int i = 0; i < 4; ++i)
            floor.fixSpawnVeriations[0].variation.emplace_back(0.5F * i, 1, 0, kChaserHorde, false);
    }
};

TEST_F(DefeatRun, AFallenGunmanEndsTheRunWithItsGemsKeptOnceAndOneDefeat) {
    PlayOneRun(60LL * 60 * 5);
    ASSERT_EQ(progress.runsFinished, 1) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(engine->Current().Name(), "TitleScene") << "the restart returns to the title";
    ASSERT_EQ(ends.size(), 1U);
    const FloorEnd& end = ends.front();
    EXPECT_FALSE(end.summary.cleared);
    EXPECT_EQ(end.summary.playerHP, 0);
    EXPECT_TRUE(end.failedScreen);
    EXPECT_FALSE(end.clearScreen);
    EXPECT_EQ(end.runGemsBefore, kCarriedGems);

    ASSERT_TRUE(run.ended);
    EXPECT_FALSE(run.cleared);
    EXPECT_EQ(run.lastFloor, 1);
    EXPECT_EQ(run.totals.enemiesTimedOut, 0) << "the floor's clock never ran out";

    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.currentScene, "");
    EXPECT_EQ(stored.gem, end.lastingGemsBefore + kCarriedGems + run.totals.gems) << "kept once";
    EXPECT_EQ(stored.gem, run.lastingGems);
    EXPECT_TRUE(stored.hadGotGem);
    const auto record = stored.stageCountInfos.GetElement(Stage().name);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value.defeatCount, 1);
    EXPECT_EQ(record->value.clearCount, 0);
    EXPECT_EQ(stored.mainGame.currentFloor, 0) << "a defeat does not move the run on";
    EXPECT_EQ(stored.mainGame.openableBlockCount, end.openableBefore)
        << "the fallen floor's unlocks are lost";

    const Common::ResultData& result = stored.mainGame.resultData;
    EXPECT_EQ(result.moneyEarned, run.totals.money);
    EXPECT_EQ(result.enemyDefeated, run.totals.enemiesDefeated);
    EXPECT_EQ(result.totalDamage, run.totals.damageCounted);
}

}  // namespace
}  // namespace kro::scenario
