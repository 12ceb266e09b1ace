// A whole run from a fresh data directory, played by the bot's pilots as
// `kro autoplay` plays it: title, every battle floor of the stage with the
// backpack visits between them, the result screen and its restart, and the
// title again. The floors are shortened so the run stays quick; the test
// watches each floor's end and checks the save against what happened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameMain.h"
#include "battle/ui/AResultCanvas.h"
#include "battle/ui/Canvases.h"
#include "content/Game.h"
#include "content/bot/BackpackPilot.h"
#include "content/bot/BattlePilot.h"
#include "content/bot/Pilot.h"
#include "content/bot/TitlePilot.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TouchInput.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"
#include "support/TempDir.h"

namespace kro::scenario {
namespace {

constexpr float kShortFloor = 6.0F;  // seconds on each floor's clock

// What the test saw at the end of one battle floor.
struct FloorEnd {
    int floor = 0;
    bool failed = false;
    int runGems = 0;
    int openableBefore = 0;  // the run's openable blocks when the floor began
    int blocksEarned = 0;
    int openableSaved = 0;  // the stored run's openable blocks after the floor's end
    int lastingGemsBefore = 0;
};

class WholeRun : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PreferencesStore::CloseShared();
        platform::SetDataDirectory(dataDir.Path());
        Common::Singleton::ResetForTesting();
        platform::Random::Seed(7);
        engine = std::make_unique<platform::Engine>();
        content::InstallGame({.withPilots = true});
        // The game is installed once per process: an earlier test may have installed it without pilots.
        bot::RegisterTitlePilot();
        bot::RegisterBackpackPilot();
        bot::RegisterBattlePilot();
        platform::TouchInput::SetSource(&touches);
    }
    void TearDown() override {
        platform::TouchInput::SetSource(nullptr);
        pilot.reset();
        engine.reset();
        if (Common::Singleton::instance != nullptr && shortened) {
            Common::Singleton::instance->resourceData->_stageDatas.at(0) = originalStage;
        }
        Common::Singleton::ResetForTesting();
        platform::PreferencesStore::CloseShared();
        platform::SetDataDirectory({});
    }

    static Common::SaveData& Save() { return Common::Singleton::instance->saveData; }
    static Common::SaveData StoredSave() {
        const auto text = platform::PreferencesStore::Shared().GetString(Common::Singleton::SaveDataPath);
        return text ? Common::SaveDocument::Read(*text) : Common::SaveData{};
    }
    Battle::GameMain* Main() const {
        platform::SceneObject* object = engine->Current().Find("GameMain");
        return object != nullptr ? object->GetComponent<Battle::GameMain>() : nullptr;
    }
    // At every battle scene load, before its start-up reads the floor: the title's start-up may
    // load the stage afresh.
    void ShortenFloors() {
        auto& stage = Common::Singleton::instance->resourceData->_stageDatas.at(0);
        if (!shortened) originalStage = stage;
        shortened = true;
        for (auto& floor : stage.floorDatas) floor.battleTime = kShortFloor;
    }
    // Called every frame of a battle scene: notes the floor's start and its end once.
    void WatchBattle() {
        Battle::GameMain* main = Main();
        if (main == nullptr || main->saveData == nullptr) return;
        if (engine->LoadCount() != watchedLoad && main->updater != nullptr && main->updater->IsEnabled()) {
            watchedLoad = engine->LoadCount();
            inFloor = true;
            current = {};
            current.floor = Save().mainGame.currentFloor;
            current.openableBefore = Save().mainGame.openableBlockCount;
            current.lastingGemsBefore = Save().gem;
        }
        if (inFloor && main->FloorEnded()) {
            inFloor = false;
            const auto gem = main->gameStat.currencies.GetElement(Battle::Resources().currencyTYpe_Gem);
            current.runGems = gem ? gem->value.currentAmount : Save().mainGame.gem;
            current.failed = main->canvases->failedCanvas->Object().ActiveSelf();
            current.blocksEarned = main->gameStat.openableBlockAddAmount;
            current.openableSaved = StoredSave().mainGame.openableBlockCount;
            ends.push_back(current);
        }
    }
    // Plays until the bot has pressed restart and the title is back, or the frame limit.
    void PlayOneRun(std::int64_t frameLimit) {
        ASSERT_TRUE(engine->LoadNow("TitleScene"));
        int loads = -1;
        auto report = [this](const std::string& line) { lines.push_back(line); };
        for (std::int64_t frame = 0; frame < frameLimit; ++frame) {
            if (engine->LoadCount() != loads) {
                loads = engine->LoadCount();
                const std::string scene = engine->Current().Name();
                if (progress.restartPressed && scene == "TitleScene") {
                    progress.restartPressed = false;
                    ++progress.runsFinished;
                    return;
                }
                if (scene == "BattleScene") ShortenFloors();
                touches.Clear();
                pilot = bot::CreatePilot(scene);
                bot::PilotContext context{engine->Current(), touches, report, progress};
                if (pilot) pilot->OnSceneEntered(context);
            }
            if (pilot) {
                bot::PilotContext context{engine->Current(), touches, report, progress};
                pilot->OnFrame(context, platform::FrameClock::kHeadlessDeltaTime);
            }
            engine->Step(platform::FrameClock::kHeadlessDeltaTime);
            ASSERT_TRUE(engine->FailedLoad().empty()) << engine->FailedLoad();
            if (engine->Current().Name() == "BattleScene") WatchBattle();
        }
    }

    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedTouchSource touches;
    std::unique_ptr<bot::Pilot> pilot;
    bot::AutoplayProgress progress;
    std::vector<std::string> lines;
    std::vector<FloorEnd> ends;
    FloorEnd current;
    int watchedLoad = -1;  // the scene load whose floor is being watched: one floor per battle scene
    bool inFloor = false;
    bool shortened = false;
    Common::StageData originalStage;
};

TEST_F(WholeRun, TheBotPlaysEveryFloorToTheResultScreenAndBackToTheTitle) {
    PlayOneRun(60LL * 60 * 20);
    ASSERT_EQ(progress.runsFinished, 1) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(engine->Current().Name(), "TitleScene");
    ASSERT_FALSE(ends.empty());

    const Common::StageData& stage = Common::Singleton::instance->resourceData->stageDatas()[0];
    const int floorCount = static_cast<int>(stage.floorDatas.size());
    const FloorEnd& last = ends.back();
    // Floors in order, one end each; every end but the last was a clear with floors left.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_EQ(ends[i].floor, static_cast<int>(i)) << i;
        if (i + 1 < ends.size()) {
            EXPECT_FALSE(ends[i].failed) << i;
            // The floor's earned blocks were added to the stored run data at its clear.
            EXPECT_EQ(ends[i].openableSaved, ends[i].openableBefore + ends[i].blocksEarned) << i;
        }
    }
    if (!last.failed) {
        EXPECT_EQ(static_cast<int>(ends.size()), floorCount);
    }

    const Common::SaveData stored = StoredSave();
    EXPECT_EQ(stored.currentScene, "");
    // The run's gems joined the lasting total: twice for a cleared stage, once for a defeat.
    EXPECT_EQ(stored.gem, last.lastingGemsBefore + last.runGems * (last.failed ? 1 : 2));
    EXPECT_EQ(stored.hadGotGem, stored.gem >= 1);
    const auto record = stored.stageCountInfos.GetElement(stage.name);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value.clearCount, last.failed ? 0 : 1);
    EXPECT_EQ(record->value.defeatCount, last.failed ? 1 : 0);
    if (!last.failed) {
        EXPECT_EQ(stored.mainGame.currentFloor, floorCount);
    }
}

}  // namespace
}  // namespace kro::scenario
