#include <gtest/gtest.h>

#include "content/title/TitleScene.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "data/upgrades/EntryUpgrades.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TouchInput.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "content/bot/WidgetTaps.h"
#include "support/TempDir.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace {

using kro::Common::SaveData;
using kro::Common::Singleton;
using platform::FrameClock;

class TitleFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singleton::ResetForTesting();
        platform::SetDataDirectory(dir.Path());
        platform::SceneLoader::Clear();
        kro::content::title::RegisterTitleScene();
        for (const char* name : {"BattleScene", "BackPackScene"}) {
            platform::SceneLoader::Register(name, [](platform::Scene&) {});
        }
        kro::Common::StageData stage;
        stage.playerLevelSetting.nextLevelRequire = {12, 30, 60};
        resources->_stageDatas.push_back(stage);
        kro::Common::PermanentUpgradeType money;
        money.typeName = "InitMoney";
        money.attribute.Emplace<kro::Common::PermanentUpgrades::InitMoneyUp>().amountOnLevel = {50, 120};
        resources->_permanentUpgradeTypes.push_back(std::move(money));
        platform::ResourceRegistry::Register<kro::Common::ResourcesData>(std::string(Singleton::ResourceDataPath),
                                                                         resources);
        platform::TouchInput::SetSource(&touches);
    }
    void TearDown() override {
        platform::TouchInput::SetSource(nullptr);
        Singleton::ResetForTesting();
        platform::ResourceRegistry::Remove(Singleton::ResourceDataPath);
        platform::SceneLoader::Clear();
        platform::SetDataDirectory({});
    }

    void StoreSave(const SaveData& save) {
        platform::PreferencesStore::Shared().SetString(std::string(Singleton::SaveDataPath),
                                                       kro::Common::SaveDocument::Write(save));
    }
    static SaveData StoredSave() {
        return kro::Common::SaveDocument::Read(
            *platform::PreferencesStore::Shared().GetString(std::string(Singleton::SaveDataPath)));
    }
    // Steps until the current scene is no longer the title, at most the given frames.
    int RunUntilTitleLeft(int maxFrames) {
        int frames = 0;
        while (engine.Current().Name() == "TitleScene" && frames < maxFrames) {
            engine.Step(FrameClock::kHeadlessDeltaTime);
            ++frames;
        }
        return frames;
    }
    kro::Title::TitleMain& Main() {
        return *engine.Current().Find("TitleMain")->GetComponent<kro::Title::TitleMain>();
    }

    kro::testing::TempDir dir;
    std::shared_ptr<kro::Common::ResourcesData> resources = std::make_shared<kro::Common::ResourcesData>();
    platform::ScriptedTouchSource touches;
    platform::Engine engine;
};

TEST_F(TitleFlowTest, FirstStartGoesStraightIntoANewRunWithTutorialMoney) {
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    kro::Title::TitleMain& main = Main();
    RunUntilTitleLeft(120);
    EXPECT_EQ(engine.Current().Name(), "BattleScene");
    EXPECT_FALSE(main.isSetup) << "a first start never shows the title screen";

    const SaveData stored = StoredSave();
    EXPECT_NE(stored.firstPlayDate, 0);
    EXPECT_EQ(stored.currentScene, "BattleScene");
    EXPECT_EQ(stored.mainGame.money, 400);
    EXPECT_EQ(stored.mainGame.hp, 100);
    EXPECT_EQ(stored.mainGame.hpMax, 100);
    EXPECT_EQ(stored.mainGame.level, 1);
    EXPECT_EQ(stored.mainGame.expMax, 12);
    EXPECT_TRUE(stored.mainGame.backPackInitialized);
    ASSERT_EQ(stored.mainGame.stockWeaponDatas.size(), 1U);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[0].weaponID, 0);
    EXPECT_EQ(stored.mainGame.stockWeaponDatas[0].position, platform::Vec3i(1, 0, 0));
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
    EXPECT_EQ(Singleton::instance->saveData.mainGame.money, 77) << "the run in progress is kept";
}

TEST_F(TitleFlowTest, AfterARunTheTitleScreenShowsAndStartBeginsARunWithItsUpgrades) {
    SaveData save;
    save.firstPlayDate = 1;
    save.currentScene = "TitleScene";
    save.tutorialState = kro::Common::TutorialState::Finish;
    save.permanentUpgrades.Add("InitMoney", 2);
    save.permanentUpgrades.Add("Removed", 3);
    StoreSave(save);
    ASSERT_TRUE(engine.LoadNow("TitleScene"));
    kro::Title::TitleMain& main = Main();
    for (int i = 0; i < 40; ++i) engine.Step(FrameClock::kHeadlessDeltaTime);
    ASSERT_TRUE(main.isSetup);
    EXPECT_FALSE(main.fadeLayer->Object().ActiveSelf()) << "the screen has faded in";
    kro::Title::TitleUI& ui = *main.titleStat->titleUI;
    EXPECT_FALSE(ui.upgradeBoxTransform->Object().ActiveSelf()) << "no gem ever owned: no upgrade box";
    EXPECT_EQ(engine.Current().Name(), "TitleScene") << "the title waits for the player";

    kro::bot::TapWidget(touches, *ui.startButton->Object().GetComponent<platform::UiRect>());
    const int frames = RunUntilTitleLeft(60 * 20);
    EXPECT_EQ(engine.Current().Name(), "BattleScene");
    EXPECT_GT(frames, 45) << "the hero carries his case out of view first";
    const SaveData stored = StoredSave();
    EXPECT_EQ(stored.mainGame.money, 300 + 120) << "start money of a finished tutorial plus the level-2 upgrade";
    EXPECT_EQ(stored.permanentUpgrades.Count(), 1) << "an upgrade name without a type is dropped";
}

}  // namespace
