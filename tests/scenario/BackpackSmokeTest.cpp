/*
 * Loads the scene with the tutorial finished and checks its 81 tiles, single starting weapon and
 * lack of pending unlocks.
 */
#include "BackpackFixture.h"
#include "backpack/grid/GridTileComponent.h"

namespace kro::scenario {
namespace {

TEST_F(BackpackFixture, SceneLoadsWithEveryCellAndTheStartingWeapon) {
    Save().tutorialState = Common::TutorialState::Finish;
    LoadScene();
    EXPECT_EQ(Stat().gridTilesDic.size(), 81U);
    ASSERT_EQ(Stat().stockWeapons.size(), 1U);
    EXPECT_TRUE(Stat().finishedUnlock);
}

}  // namespace
}  // namespace kro::scenario
