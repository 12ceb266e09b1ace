/*
 * Checks where a start of the title leads, which depends on the stored save. Without a save a new
 * run begins at once, a save left in the backpack resumes there, and a returning player gets the
 * title screen and has to press START. The tests step until the title scene is gone and then read
 * the save to see how the run was set up.
 */
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "data/save/Singleton.h"
#include "data/upgrades/EntryUpgrades.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "title/TitleUI.h"

namespace {

using kro::Common::SaveData;
using kro::Common::Singleton;

class TitleFlowTest : public kro::testing::TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        kro::Common::PermanentUpgradeType money;
        money.typeName = "InitMoney";
        // The amounts are listed from level 1 on, so level 1 gives 50 and level 2 gives 120. The
        // attribute must be set before the type is moved into the list.
        money.attribute.Emplace<kro::Common::PermanentUpgrades::InitMoneyUp>().amountOnLevel = {50, 120};
        money.upgradeDefinition.maxLevel = 2;  // the level the returning player owns
        resources->_permanentUpgradeTypes.push_back(std::move(money));
    }
};

TEST_F(TitleFlowTest, FirstStartGoesStraightIntoANewRunWithTutorialMoney) {
    // No save is stored beforehand, and the data folder is new for this test, which makes this a
    // first start.
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    // Watched frame by frame while the title scene lives: its objects are gone once the battle loads.
    bool titleScreenShown = false;
    for (int frame = 0; frame < 120 && engine.Current().Name() == "TitleScene"; ++frame) {
        titleScreenShown = titleScreenShown || Main().isSetup;
        Step();
    }
    EXPECT_EQ(engine.Current().Name(), "BattleScene");
    EXPECT_FALSE(titleScreenShown) << "a first start never shows the title screen";

    const SaveData stored = StoredSave();
    EXPECT_NE(stored.firstPlayDate, 0);
    EXPECT_EQ(stored.currentScene, "BattleScene");
    // A first run gets 400, against the 300 of a finished tutorial in the last test. InitMoney
    // adds nothing, as it has not been bought.
    EXPECT_EQ(stored.mainGame.money, 400);
    EXPECT_EQ(stored.mainGame.hp, 100);
    EXPECT_EQ(stored.mainGame.hpMax, 100);
    EXPECT_EQ(stored.mainGame.level, 1);
    // The first entry of the level table that the fixture fills in.
    EXPECT_EQ(stored.mainGame.expMax, 12);
    EXPECT_TRUE(stored.mainGame.backPackInitialized);
    ASSERT_EQ(stored.mainGame.stockWeaponDatas.size(), 1U);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[0].weaponID, 0);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[0].position, platform::Vec3i(1, 0, 0));
    // The new save gets an entry for the known upgrade type even though the player owns no level
    // of it.
    ASSERT_EQ(stored.permanentUpgrades.Count(), 1);
    EXPECT_EQ(stored.permanentUpgrades.GetFromIndex(0)->key, "InitMoney");
}

TEST_F(TitleFlowTest, RunLeftInTheBackpackResumesThereAtOnce) {
    SaveData save;
    save.firstPlayDate = 1;
    save.currentScene = "BackPackScene";
    save.mainGame.money = 77;
    StoreSave(save);
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    const int frames = RunUntilTitleLeft(120);
    EXPECT_EQ(engine.Current().Name(), "BackPackScene");
    EXPECT_LE(frames, 2) << "no fade-out and no title screen before a resume";
    // Setting up a new run would have replaced the 77 with start money.
    EXPECT_EQ(Singleton::Current()->saveData.mainGame.money, 77) << "the run in progress is kept";
}

TEST_F(TitleFlowTest, AfterARunTheTitleScreenShowsAndStartBeginsARunWithItsUpgrades) {
    SaveData save = ReturningPlayer();
    save.permanentUpgrades.Add("InitMoney", 2);
    // No upgrade type has this name, so the entry must be gone from the save once the run has
    // begun.
    save.permanentUpgrades.Add("Removed", 3);
    ShowTitle(save);
    kro::Title::TitleUI& ui = *Stat().titleUI;
    EXPECT_FALSE(ui.upgradeBoxTransform->Object().ActiveSelf()) << "no gem ever owned: no upgrade box";
    EXPECT_FALSE(ui.upgradeButton->Object().ActiveInHierarchy()) << "the upgrade button goes with the box";
    EXPECT_EQ(engine.Current().Name(), "TitleScene") << "the title waits for the player";

    Tap(*ui.startButton);
    // The limit of 1200 frames only ends a run that hangs; the scene's name below tells whether
    // the title was left.
    const int frames = RunUntilTitleLeft(60 * 20);
    EXPECT_EQ(engine.Current().Name(), "BattleScene");
    EXPECT_GT(frames, 45) << "the hero carries his case out of view first";
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.mainGame.money, 300 + 120)
        << "start money of a finished tutorial plus the level-2 upgrade";
    EXPECT_EQ(stored.permanentUpgrades.Count(), 1) << "an upgrade name without a type is dropped";
}

}  // namespace
