// A whole run from a fresh data directory through every floor of the stage to
// its result screen and back to the title, checked against what the bot
// counted: the floors' unlocks reach the stored run at each clear, and the
// run's end leaves the lasting gems, the stage's counts and the result data
// the bot's totals call for.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunFixture.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"

namespace kro::scenario {
namespace {

constexpr int kCarriedGems = 2;

class WholeRun : public RunFixture {
protected:
    // Every orb a level-up, and gems carried from the first floor on: short floors bring few pickups,
    // and the counts checked below should not all be 0.
    void PrepareBattle() override {
        auto& require = Stage().playerLevelSetting.nextLevelRequire;
        std::fill(require.begin(), require.end(), 1);
        if (Save().mainGame.currentFloor == 0) {
            Save().mainGame.expMax = 1;
            Save().mainGame.gem = kCarriedGems;
        }
    }
};

TEST_F(WholeRun, TheBotPlaysEveryFloorToTheResultScreenAndBackToTheTitle) {
    PlayOneRun(60LL * 60 * 20);
    ASSERT_EQ(progress.runsFinished, 1) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(engine->Current().Name(), "TitleScene");
    ASSERT_FALSE(ends.empty());

    const Common::StageData& stage = Common::Singleton::Current()->resourceData->stageDatas()[0];
    const int floorCount = static_cast<int>(stage.floorDatas.size());
    const FloorEnd& last = ends.back();
    // Floors in order, one end each; every end but the last was a clear with floors left, and the gems
    // picked up so far travelled on with the run.
    int gemsSoFar = kCarriedGems;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_EQ(ends[i].runGemsBefore, gemsSoFar) << i;
        gemsSoFar += ends[i].summary.gems;
        EXPECT_EQ(ends[i].floorIndex, static_cast<int>(i)) << i;
        EXPECT_EQ(ends[i].summary.floor, static_cast<int>(i) + 1) << i;
        if (i + 1 < ends.size()) {
            EXPECT_TRUE(ends[i].summary.cleared) << i;
            EXPECT_FALSE(ends[i].failedScreen || ends[i].clearScreen) << i;
            // The floor's unlocks were added to the stored run at its clear.
            EXPECT_EQ(ends[i].openableSaved, ends[i].openableBefore + ends[i].summary.unlocks) << i;
        }
    }
    EXPECT_TRUE(last.failedScreen != last.clearScreen) << "one result screen";
    if (last.clearScreen) {
        EXPECT_EQ(static_cast<int>(ends.size()), floorCount);
    }

    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.cleared, last.clearScreen);
    EXPECT_EQ(run.floorsPlayed, static_cast<int>(ends.size()));
    EXPECT_EQ(run.lastFloor, last.summary.floor);
    EXPECT_GT(run.totals.money, 0) << "the guns brought enemies down and their money was picked up";
    EXPECT_GT(run.totals.levelUps, 0);
    EXPECT_GT(run.totals.unlocks, 0);

    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.currentScene, "");
    // The run's gems joined the lasting total: twice for a cleared stage, once for a defeat.
    EXPECT_EQ(stored.gem,
              ends.front().lastingGemsBefore + (kCarriedGems + run.totals.gems) * (run.cleared ? 2 : 1));
    EXPECT_EQ(stored.gem, run.lastingGems);
    EXPECT_EQ(stored.hadGotGem, stored.gem >= 1);
    const auto record = stored.stageCountInfos.GetElement(stage.name);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value.clearCount, run.cleared ? 1 : 0);
    EXPECT_EQ(record->value.defeatCount, run.cleared ? 0 : 1);
    if (run.cleared) {
        EXPECT_EQ(stored.mainGame.currentFloor, floorCount);
    }
    // The run's end keeps no unlocks of its last floor: the run is over.
    EXPECT_EQ(stored.mainGame.openableBlockCount, last.openableBefore);

    const Common::ResultData& result = stored.mainGame.resultData;
    EXPECT_EQ(result.moneyEarned, run.totals.money);
    EXPECT_EQ(result.enemyDefeated, run.totals.enemiesDefeated + run.totals.enemiesTimedOut);
    EXPECT_EQ(result.totalDamage, run.totals.damageCounted);
    EXPECT_GE(result.totalDamage, run.totals.damageDealt) << "a killing blow counts whole";
    EXPECT_EQ(result.inventoryExpanded, 0);
    EXPECT_EQ(result.playTime, 0);
}

}  // namespace
}  // namespace kro::scenario
