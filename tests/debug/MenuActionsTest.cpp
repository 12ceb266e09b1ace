/*
 * Works the debug menu the way a user would, through button clicks and text fields, and checks
 * what reaches the running scene, the save, the clock and the log. EnterBackPack and EnterBattle
 * first write the save a scene should start from, then load the scene, then step until its
 * GameMain is ready. That order matters, because the scene starts from the save it finds. Actions
 * that need a battle are also tried outside one, where they may only leave a log message.
 */
#include "DebugFixture.h"
#include "backpack/GameMain.h"
#include "battle/BattleResources.h"
#include "battle/GameMain.h"
#include "battle/components/HitpointComponent.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "debug/DebugMenuActions.h"
#include "debug/DebugTextField.h"
#include "debug/DebugUI.h"
#include "framework/Entity.h"
#include "framework/backpack/MasterSystem.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/MasterSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace kro::testing {
namespace {

using GameDebug::DebugMenuActions;

TEST(DebugMenuActions, ReadsOnlyWholeNumbersOfZeroOrMore) {
    // An empty optional marks refused text. Blanks around the number are accepted, but a sign is
    // not, not even a plus. 2147483647 is the largest 32-bit int, and one more is refused instead
    // of wrapping to a negative amount.
    const struct {
        const char* text;
        std::optional<int> amount;
    } cases[] = {{"1234", 1234}, {" 42 ", 42}, {"0", 0},          {"2147483647", 2147483647},
                 {"", {}},       {"12a", {}},  {"-5", {}},        {"1.5", {}},
                 {"1e3", {}},    {"+7", {}},   {"2147483648", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(DebugMenuActions::ParseAmount(c.text), c.amount) << '"' << c.text << '"';
}

// The debug tools on and every sheet served as shipped.
class MenuActions : public DebugFixture {
protected:
    void SetUp() override {
        DebugFixture::SetUp();
        // Reads the shipped sheets that the base SetUp has just loaded, so it cannot come first.
        ServeShippedSheets();
    }
    [[nodiscard]] GameDebug::DebugUI& UI() const { return *Manager().debugUI; }
    static void Click(platform::Button* button) {
        // A fatal failure leaves Click before the null pointer is used, but the test that called
        // it goes on.
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }

    void EnterBackPack() {
        // Set before the scene loads, so the backpack opens with the tutorial finished and 500
        // money.
        Save().tutorialState = Common::TutorialState::Finish;
        Save().mainGame.money = 500;
        LoadScene("BackPackScene");
        backpack = engine->Current().Find("GameMain")->GetComponent<BackPack::GameMain>();
        // The master system appears some frames after the scene has loaded, so its presence is the
        // sign that the backpack can be used.
        ASSERT_TRUE(StepUntil([this] { return backpack->GetMasterSystem() != nullptr; }));
        Step(2);
    }

    void EnterBattle() {
        auto& run = Save().mainGame;
        run.level = 1;
        // The first entry is what level 1 needs to reach level 2. It comes from the built-in
        // stage, because the sheets are only downloaded once a scene loads; at() throws if there
        // is no stage or no entry.
        run.expMax = Common::Singleton::Current()
                         ->resourceData->_stageDatas.at(0)
                         .playerLevelSetting.nextLevelRequire.at(0);
        run.hp = run.hpMax = 100;
        run.stockWeaponDatas = {{0, 0, {0, 0, 0}}};
        Save().currentScene = "BattleScene";
        LoadScene("BattleScene");
        battle = engine->Current().Find("GameMain")->GetComponent<Battle::GameMain>();
        ASSERT_NE(battle, nullptr);
        // GameMain exists before the battle runs. An enabled updater shows that the floor has
        // started.
        ASSERT_TRUE(StepUntil([this] { return battle->updater != nullptr && battle->updater->IsEnabled(); }));
    }

    // Set by EnterBackPack and EnterBattle. Both point into the loaded scene, so they must not be
    // used after a change of scene.
    BackPack::GameMain* backpack = nullptr;
    Battle::GameMain* battle = nullptr;
};

TEST_F(MenuActions, MenuButtonShowsAndHidesTheMenu) {
    LoadScene("TitleScene");
    EXPECT_FALSE(UI().debugMenuRoot->ActiveSelf());
    Click(UI().debugMenuActivateButton);
    EXPECT_TRUE(UI().debugMenuRoot->ActiveSelf());
    Click(UI().debugMenuActivateButton);
    EXPECT_FALSE(UI().debugMenuRoot->ActiveSelf());
}

TEST_F(MenuActions, StopButtonPausesAndResumesTime) {
    LoadScene("TitleScene");
    Click(UI().stopGameButton);
    EXPECT_EQ(platform::FrameClock::TimeScale(), 0.0F);
    Click(UI().stopGameButton);
    EXPECT_EQ(platform::FrameClock::TimeScale(), 1.0F);
    // Neither running nor paused, so a plain on and off switch could go either way here.
    platform::FrameClock::SetTimeScale(0.5F);
    Click(UI().stopGameButton);
    EXPECT_EQ(platform::FrameClock::TimeScale(), 1.0F) << "anything but exactly 1 goes back to 1";
}

TEST_F(MenuActions, MoneyFieldSetsTheBackpacksMoneyAndSavesIt) {
    EnterBackPack();
    // Setting the text runs the change handler at once, so the checks need no frame in between.
    // The amount must arrive in the scene's own state as well as in the stored save.
    UI().moneyChangeField->SetText("1234");
    EXPECT_EQ(backpack->gameStat.currentMoney, 1234);
    EXPECT_EQ(StoredSave().mainGame.money, 1234);

    UI().moneyChangeField->SetText("12a");
    EXPECT_EQ(backpack->gameStat.currentMoney, 1234);
    EXPECT_TRUE(log->Contains("money \"12a\" is not a whole number of 0 or more; ignored"));
}

TEST_F(MenuActions, GemFieldSetsTheLastingGems) {
    // Gems belong to the save and not to a scene, so the title is enough for this test.
    LoadScene("TitleScene");
    UI().gemChangeField->SetText("55");
    EXPECT_EQ(Save().gem, 55);
    UI().gemChangeField->SetText("lots");
    EXPECT_EQ(Save().gem, 55);
    EXPECT_TRUE(log->Contains("gems \"lots\" is not a whole number"));
}

TEST_F(MenuActions, ResetButtonStoresAFreshSaveAndGoesToTheTitle) {
    EnterBackPack();
    Save().gem = 99;
    Click(UI().resetSaveDataButton);
    // The save is written during the click, while the scene changes in the following frame. Hence
    // the store is checked before the step and the scene after it.
    EXPECT_EQ(StoredSave().gem, 0);
    EXPECT_EQ(StoredSave().mainGame.money, 0);
    Step();
    EXPECT_EQ(engine->Current().Name(), "TitleScene");
    EXPECT_EQ(Manager().backpackScenesGM, nullptr) << "the scene change forgets the backpack";
}

TEST_F(MenuActions, ASaveResetWhileTheDataLoadsStartsTheNewTitleAtOnce) {
    // LoadNow instead of LoadScene, which would wait for the remote load to finish; the reset has
    // to fall in the middle of it.
    ASSERT_TRUE(engine->LoadNow("TitleScene"));
    Step(2);
    ASSERT_FALSE(Manager().isRemoteDataLoaded());
    Click(UI().resetSaveDataButton);
    Step();
    // Looked up again after the step, because the reset has replaced the title scene and its
    // objects.
    platform::SceneObject* title = engine->Current().Find("TitleMain");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->ActiveSelf()) << "the new title was never held";
    ASSERT_TRUE(StepUntil([this] { return Manager().isRemoteDataLoaded(); }));
    // The fresh save is a first start, so the title has gone on into a new run; nothing holds it back.
    EXPECT_EQ(engine->Current().Name(), "BattleScene");
    EXPECT_TRUE(engine->Current().Find("GameMain")->ActiveSelf());
}

TEST_F(MenuActions, InBattleMoneyClearAndKillCountReachTheFloor) {
    EnterBattle();
    ASSERT_EQ(Manager().battleScenesGM, battle);
    Battle::MasterSystem& master = *battle->GetMasterSystem();
    Battle::GameStat& stat = master.GetGameStat();
    // Currencies are looked up by the address of their type, so the key has to come from the same
    // resources the battle uses.
    const auto* money = Common::Singleton::Current()->resourceData->battle->currencyType_Money;
    ASSERT_TRUE(stat.currencies.GetElement(money));
    UI().moneyChangeField->SetText("2500");
    EXPECT_EQ(stat.currencies.GetElement(money)->value.currentAmount, 2500);

    // The counter becomes visible some frames into the battle, so the test waits for it instead of
    // checking at once.
    ASSERT_TRUE(StepUntil([this] { return UI().killCountRoot->ActiveSelf(); }));
    EXPECT_EQ(UI().killCountText->text, "0");
    auto barrels = engine->Current().FindWithTag("Barrel");
    ASSERT_FALSE(barrels.empty());
    auto* barrel = barrels.front()
                       ->GetComponent<Battle::EntityComponent>()
                       ->ToEntity()
                       .GetComponent<Battle::HitpointComponent>();
    ASSERT_NE(barrel, nullptr);
    // Raises the death event directly, without any damage, to test the counting alone. A barrel
    // counts as a kill like an enemy does.
    master.GetGameEvent().onDead.Raise(*barrel);
    EXPECT_EQ(Manager().killCount, 1);
    EXPECT_EQ(UI().killCountText->text, "1");

    Click(UI().forceClearButton);
    // The click only sets the remaining time to 0; the floor itself ends within the next frames,
    // here at most five.
    EXPECT_FLOAT_EQ(stat.battleTime, 0);
    ASSERT_TRUE(StepUntil([this] { return battle->FloorEnded(); }, 5));
    const int afterClear = Manager().killCount;
    EXPECT_EQ(afterClear, 1) << "the enemies the clear removes are not counted";
}

TEST_F(MenuActions, LevelUpButtonHandsThePlayerAnOrbWorthAFullBar) {
    EnterBattle();
    Battle::GameStat& stat = battle->GetMasterSystem()->GetGameStat();
    // A copy, because stat refers to the live state and its level changes below.
    const int level = stat.currentLevel;
    Click(UI().forceLevelUpButton);
    // The button does not raise the level itself. It hands over an orb, and the level follows when
    // the orb has been taken in, so up to 30 frames are allowed.
    ASSERT_TRUE(StepUntil([&] { return stat.currentLevel > level; }, 30));
    EXPECT_EQ(stat.currentLevel, level + 1);
    EXPECT_EQ(stat.levelUpAmountInThisGame, 1);
    EXPECT_EQ(stat.exp.currentAmount, 0) << "what lies beyond the requirement is lost";
}

TEST_F(MenuActions, OutsideBattleTheBattleOnlyActionsDoNothing) {
    EnterBackPack();
    EXPECT_FALSE(UI().killCountRoot->ActiveSelf());
    // Compared after both clicks to show that a refused action leaves the clock alone too.
    const float before = platform::FrameClock::TimeScale();
    Click(UI().forceClearButton);
    EXPECT_TRUE(log->Contains("a floor can only be cleared in a running battle; ignored"));
    Click(UI().forceLevelUpButton);
    EXPECT_TRUE(log->Contains("a level-up needs a running battle"));
    EXPECT_EQ(platform::FrameClock::TimeScale(), before);
    EXPECT_EQ(engine->Current().Name(), "BackPackScene");
}

}  // namespace
}  // namespace kro::testing
