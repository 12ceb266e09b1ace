/*
 * Plays the first floor to its end twice, once won by the bot and once lost by an unarmed gunman,
 * and checks what each outcome writes to the stored save. The run, and for the defeat the floor's
 * spawns too, are prepared before the scene loads.
 */
#include "BattleFixture.h"
#include "battle/GameMain.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"

namespace kro::scenario {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kChaserHorde = 2;  // enemy set: ten chasers over four seconds

class BattleFloor : public BattleFixture {};

TEST_F(BattleFloor, ANewRunsBotSurvivesTheFirstFloorAndMovesOnToTheBackpack) {
    StartNewRun();
    UsePilot();
    LoadScene();
    const float floorTime = FirstFloor().battleTime;
    // The seconds are cut to a whole number before the multiplication: a floor of 30.5 s would
    // give 35 x 60 = 2100 frames, five seconds of slack included.
    ASSERT_TRUE(StepUntil([this] { return Main().FloorEnded(); },
                          static_cast<int>(floorTime + 5) * kFramesPerSecond));
    Step();  // the pilot sees the end
    const bot::BattleFloorSummary& summary = pilot->Summary();
    EXPECT_TRUE(summary.cleared);
    EXPECT_GE(summary.enemiesDefeated, 1) << "the guns brought enemies down";
    EXPECT_GT(summary.playerHP, 0);

    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.currentScene, "BackPackScene");
    EXPECT_EQ(stored.mainGame.currentFloor, 1);
    EXPECT_EQ(stored.mainGame.hp, summary.playerHP);
    ASSERT_TRUE(
        StepUntil([this] { return engine->Current().Name() == "BackPackScene"; }, 4 * kFramesPerSecond));
}

TEST_F(BattleFloor, StandingStillUnderAHordeFailsTheFloorAndEndsTheRun) {
    StartNewRun(20);
    Save().mainGame.stockWeaponDatas.clear();  // nothing to shoot back with
    Save().mainGame.gem = 3;
    Common::FloorData& floor = FirstFloor();
    floor.fixSpawnVeriations.assign(1, Common::SpawnVariationBlock(0));
    for (int i = 0; i < 4; ++i)
        floor.fixSpawnVeriations[0].variation.emplace_back(0.5F * i, 1, 0, kChaserHorde, false);
    floor.battleTime = 120.0F;
    LoadScene();
    // The limit of 100 s is below the floor's 120 s, so the wait can only succeed through the
    // gunman's defeat, not by the clock running out.
    ASSERT_TRUE(StepUntil([this] { return Main().FloorEnded(); }, 100 * kFramesPerSecond));
    EXPECT_FALSE(Main().gameStat.playable);

    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.currentScene, "TitleScene");
    const auto record = stored.stageCountInfos.GetElement(Main().gameStat.stageData->name);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value.defeatCount, 1);
    EXPECT_EQ(record->value.clearCount, 0);
    // The 3 gems were set on the run and are expected in the save's own count; paying them out
    // twice would add 6.
    EXPECT_EQ(stored.gem, 3) << "the run's gems are kept once";
    EXPECT_EQ(stored.mainGame.currentFloor, 0) << "a failure does not move the run on";
    Step(5 * kFramesPerSecond);
    EXPECT_EQ(StoredSave().stageCountInfos.GetElement(Main().gameStat.stageData->name)->value.defeatCount, 1)
        << "the floor ends once";
}

}  // namespace
}  // namespace kro::scenario
