// The permanent upgrade shop on the shipped data: a returning player with
// gems buys an upgrade at the title - by hand, or through the bot - and the
// run the START button begins carries it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/AssetsDirectory.h"
#include "content/Game.h"
#include "content/Resources.h"
#include "content/bot/TitlePilot.h"
#include "content/bot/WidgetTaps.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "framework/startup/FadeLayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RefusalShake.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "support/TempDir.h"
#include "title/PermanentUpgradeListContent.h"
#include "title/PermanentUpgradeUI.h"
#include "title/TitleMain.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace kro::scenario {
namespace {

using Common::SaveData;
using Common::Singleton;

// Runs the title scene on a headless engine with scripted touches and a save kept in a temporary
// directory. A test first loads the title with a chosen number of gems, then drives it through Tap
// and StepUntil or through the bot, and last reads the outcome back from the stored save.
class TitleUpgradeScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory and the singleton reset come before the engine and the game content, so
        // nothing set up later starts from an earlier test's save.
        platform::SetDataDirectory(dataDir.Path());
        Singleton::ResetForTesting();
        // A fixed seed makes the random draws repeat from one run of the test to the next.
        platform::Random::Seed(99);
        engine = std::make_unique<platform::Engine>();
        content::InstallGame();
        // The touch input now holds a pointer to a member of this fixture, which is why TearDown
        // has to detach it before the fixture goes away.
        platform::TouchInput::SetSource(&touches);
    }
    // Undoes SetUp from the outside in: touches are detached, the engine is destroyed while the
    // singleton and the data directory are still in place, and then those two are cleared.
    void TearDown() override {
        platform::TouchInput::SetSource(nullptr);
        engine.reset();
        Singleton::ResetForTesting();
        platform::SetDataDirectory({});
    }

    // A returning player after a run, tutorial done, holding gems.
    void LoadTitleWithGems(int gems) {
        // The save is written to the preferences store before the scene loads, so the title finds
        // it as it would on a real start. Setting it afterwards would leave the title to begin
        // without these gems.
        SaveData save;
        save.firstPlayDate = 1;
        save.currentScene = "TitleScene";
        save.tutorialState = Common::TutorialState::Finish;
        save.hadGotGem = true;
        save.gem = gems;
        platform::PreferencesStore::Shared().SetString(std::string(Singleton::SaveDataPath),
                                                       Common::SaveDocument::Write(save));
        ASSERT_TRUE(engine->LoadNow("TitleScene"));
    }
    // Parses what was written to the store, not the live singleton, so a check on it also shows
    // that the change was saved. A save must already be stored, since the result is dereferenced.
    static SaveData StoredSave() {
        return Common::SaveDocument::Read(
            *platform::PreferencesStore::Shared().GetString(std::string(Singleton::SaveDataPath)));
    }
    Title::TitleMain& Main() const {
        return *engine->Current().Find("TitleMain")->GetComponent<Title::TitleMain>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(platform::FrameClock::kHeadlessDeltaTime);
    }
    // The condition is tested before each step and once more after the last. If it already holds,
    // no frame passes; with a limit of 600 there are at most 600 steps and 601 tests.
    bool StepUntil(const std::function<bool()>& condition, int frameLimit = 600) {
        for (int i = 0; i < frameLimit; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // Queues the touch, then steps until the script has been played out, within 10 frames. Without
    // these steps the widget would not have seen the tap when the caller checks its effect. A
    // failed ASSERT here leaves this helper, not the test that called it.
    void Tap(const platform::ObjectComponent& widget) {
        bot::TapWidget(touches, *widget.Object().GetComponent<platform::UiRect>());
        ASSERT_TRUE(StepUntil([this] { return touches.Idle(); }, 10));
    }
    bool TitleLeft() const { return engine->Current().Name() != "TitleScene"; }
    // The title of a returning player with gems, its upgrade shop opened by a tap.
    Title::PermanentUpgradeUI& OpenShopWithGems(int gems) {
        LoadTitleWithGems(gems);
        // The tap on the upgrade button waits until the title is set up and the fade layer is
        // inactive. EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(StepUntil([this] { return Main().isSetup && !Main().fadeLayer->Object().ActiveSelf(); }));
        Title::PermanentUpgradeUI& shop = *Main().titleStat->permanentUpgradeUI;
        Tap(*Main().titleStat->titleUI->upgradeButton);
        // The shop counts as open once its canvas group is interactable, so callers may tap its
        // rows straight away.
        EXPECT_TRUE(StepUntil([&shop] { return shop.canvasGroup->interactable; }, 120));
        return shop;
    }

    // Declared first and therefore destroyed last, after the engine and the touch source.
    testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedTouchSource touches;
};

TEST_F(TitleUpgradeScenario, HitPointsBoughtAtTheTitleRaiseTheNextRunsHitPoints) {
    Title::PermanentUpgradeUI& shop = OpenShopWithGems(5);
    Title::TitleStat& stat = *Main().titleStat;
    Title::PermanentUpgradeListContent* maxHP = nullptr;
    // This search goes by the label the player reads, "Max HP"; the stored save is keyed by the
    // code name, "MaxHP".
    for (Title::PermanentUpgradeListContent* row : shop.listContents) {
        if (row->nameText->text == "Max HP") maxHP = row;
    }
    ASSERT_NE(maxHP, nullptr) << "the shop has a row per shipped upgrade";
    EXPECT_EQ(shop.listContents.size(), 6U);
    EXPECT_EQ(maxHP->requireNumText->text, "<sprite=0>  5");
    Tap(*maxHP->upgradeButton);
    // The price equals the whole purse, 5 - 5 = 0, so this also covers buying with exactly enough.
    // The live save is checked at once, and the stored one after the run has begun.
    EXPECT_EQ(Singleton::Current()->saveData.gem, 0);

    Tap(*shop.closeButton);
    // Closing the shop takes some frames, so START is tapped only once it reports itself
    // interactable.
    ASSERT_TRUE(StepUntil([&stat] { return stat.titleUI->startButton->IsInteractable(); }, 120));
    Tap(*stat.titleUI->startButton);
    ASSERT_TRUE(StepUntil([this] { return TitleLeft(); }, 60 * 20));

    EXPECT_EQ(engine->Current().Name(), "BattleScene");
    const SaveData stored = StoredSave();
    // The level, the gems and the run's hit points are all read from one stored save, which ties
    // the purchase to the run that began with it.
    EXPECT_EQ(stored.permanentUpgrades.GetElement("MaxHP")->value, 1);
    EXPECT_EQ(stored.gem, 0);
    EXPECT_EQ(stored.mainGame.hpMax, 110) << "100 plus the first level's 10";
    EXPECT_EQ(stored.mainGame.hp, 110);
}

TEST_F(TitleUpgradeScenario, BotBuysTheCheapestAffordableUpgradeAndTheNextRunStartsWithIt) {
    LoadTitleWithGems(20);
    std::vector<std::string> reports;
    bot::AutoplayProgress progress;
    bot::PilotContext context{engine->Current(), touches,
                              [&reports](const std::string& line) { reports.push_back(line); }, progress};
    bot::TitlePilot pilot;
    // The pilot is told of the scene once, before its first frame.
    pilot.OnSceneEntered(context);
    // The pilot acts before the engine steps, so a touch it scripts is there for that same step.
    // The loop ends when the title is left or after 1800 frames, and the scene check below turns a
    // timeout into a failure.
    for (int frame = 0; frame < 60 * 30 && !TitleLeft(); ++frame) {
        pilot.OnFrame(context, platform::FrameClock::kHeadlessDeltaTime);
        Step();
    }

    ASSERT_EQ(engine->Current().Name(), "BattleScene");
    EXPECT_NE(std::find(reports.begin(), reports.end(), "title: bought InitMoney level 1 for 4 gems"),
              reports.end())
        << "starting money is the cheapest first level of the shipped data";
    const SaveData stored = StoredSave();
    // 20 gems less the price of 4 leaves 16, so the bot bought this one upgrade and nothing more.
    EXPECT_EQ(stored.gem, 16);
    EXPECT_EQ(stored.permanentUpgrades.GetElement("InitMoney")->value, 1);
    // The run's starting money is the usual 300 plus the 50 that the first level gives.
    EXPECT_EQ(stored.mainGame.money, 300 + 50);
}

}  // namespace
}  // namespace kro::scenario

namespace kro::scenario {
namespace {

TEST_F(TitleUpgradeScenario, EveryRowSaysWhatItsUpgradeIsAndDoesAndDimsWhatIsTooDear) {
    Title::PermanentUpgradeUI& shop = OpenShopWithGems(5);
    ASSERT_EQ(shop.listContents.size(), 6U);
    for (const Title::PermanentUpgradeListContent* row : shop.listContents) {
        SCOPED_TRACE(row->targetUpgradeType->typeName);
        EXPECT_NE(row->nameText->text, row->targetUpgradeType->typeName)
            << "a name for players, not the code's";
        EXPECT_THAT(row->effectText->text, ::testing::ContainsRegex("[0-9]"))
            << "the effect line says how much, from the upgrade sheet";
        // No upgrade is owned yet, so index 0 holds the price of the level on offer. A price of
        // exactly 5 is still affordable.
        const bool affordable = row->targetUpgradeType->upgradeDefinition.requireOfNextLevel.at(0) <= 5;
        EXPECT_EQ(row->upgradeButton->IsInteractable(), affordable)
            << "a row too dear for 5 gems looks disabled";
    }
    // The shipped prices must leave at least one row above 5 gems, or there is nothing to refuse
    // and the next assertion fails.
    const auto dear = std::ranges::find_if(
        shop.listContents,
        [](const Title::PermanentUpgradeListContent* row) { return !row->upgradeButton->IsInteractable(); });
    ASSERT_NE(dear, shop.listContents.end());
    // The touch is queued directly and followed by a fixed three frames, so that the shake is
    // looked at while it is still playing.
    bot::TapWidget(touches, *(*dear)->upgradeButton->Object().GetComponent<platform::UiRect>());
    Step(3);
    EXPECT_TRUE((*dear)->upgradeButton->Object().GetComponent<platform::RefusalShake>()->Playing())
        << "a tap on a row too dear shows that it was refused";
    EXPECT_EQ(Singleton::Get().saveData.gem, 5);
}

// The number a row shows is the number the run applies: both come from the
// upgrade sheet, so a designer's change to the sheet shows in the shop.
TEST_F(TitleUpgradeScenario, RowsShowTheLevelAndWhatTheNextLevelGivesFromTheUpgradeSheet) {
    // The sheet is edited in a copy under the test's own directory, which leaves the shipped
    // assets as they are.
    const std::filesystem::path assets = dataDir.Path() / "assets";
    std::filesystem::copy(content::AssetsDirectory(), assets, std::filesystem::copy_options::recursive);
    {
        // The whole sheet is read into a string before the same path is opened for writing,
        // because opening it for output empties it.
        std::ifstream in(assets / "master" / "permanent_upgrades.csv");
        std::stringstream sheet;
        sheet << in.rdbuf();
        std::string text = sheet.str();
        // The leading newline ties the match to the start of a row, so the same digits in the
        // middle of another row are not taken.
        const std::string shipped = "\n2,5,10,20,";  // MaxHP: 10 at level 1, 20 at level 2
        ASSERT_NE(text.find(shipped), std::string::npos);
        // 7 and 19 differ from the shipped 10 and 20, so a number fixed in the shop or in the
        // run's setup would show up as a failure.
        text.replace(text.find(shipped), shipped.size(), "\n2,5,7,19,");
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the resources are read again.
        std::ofstream(assets / "master" / "permanent_upgrades.csv") << text;
    }
    ::setenv("KRO_ASSETS", assets.c_str(), 1);
    // SetUp has already installed the shipped data. This second install has to come before the
    // title loads, and while KRO_ASSETS still names the copy.
    content::InstallResources();  // the game's data as read from the changed sheet
    ::unsetenv("KRO_ASSETS");
    Title::PermanentUpgradeUI& shop = OpenShopWithGems(5);
    Title::TitleStat& stat = *Main().titleStat;
    // Looks the row up by the upgrade's code name, through a projection, so the search does not
    // depend on the label shown.
    const auto maxHP = std::ranges::find(
        shop.listContents, std::string("MaxHP"),
        [](const Title::PermanentUpgradeListContent* row) { return row->targetUpgradeType->typeName; });
    ASSERT_NE(maxHP, shop.listContents.end());
    Title::PermanentUpgradeListContent& row = **maxHP;
    EXPECT_EQ(row.levelText->text, "Lv 0/5");
    EXPECT_EQ(row.effectText->text, "Next: +7 max HP");

    Tap(*row.upgradeButton);
    EXPECT_EQ(row.levelText->text, "Lv 1/5");
    EXPECT_EQ(row.effectText->text, "Next: +19 max HP") << "the row follows the purchase";

    Tap(*shop.closeButton);
    ASSERT_TRUE(StepUntil([&stat] { return stat.titleUI->startButton->IsInteractable(); }, 120));
    Tap(*stat.titleUI->startButton);
    ASSERT_TRUE(StepUntil([this] { return TitleLeft(); }, 60 * 20));
    // 100 plus the edited 7 gives 107; the shipped sheet would give 110.
    EXPECT_EQ(StoredSave().mainGame.hpMax, 107) << "the run applies the number the shop showed";
}

}  // namespace
}  // namespace kro::scenario
