/*
 * Steps the engine frame by frame while a pilot, chosen by scene name, supplies the touches.
 * Within a frame a new scene load is handled first, then the pilot takes its turn, the battle is
 * watched, and only then does the engine step. Both the loop and the watch compare load counts,
 * not scene names, so a second battle scene gets its own pilot and its own record. The singleton,
 * preferences store, data directory and touch source outlive a test, so they are reset on both
 * sides of it.
 */
#include "RunFixture.h"

#include <iostream>

#include "battle/GameMain.h"
#include "battle/ui/AResultCanvas.h"
#include "battle/ui/Canvases.h"
#include "content/Game.h"
#include "content/bot/BackpackPilot.h"
#include "content/bot/TitlePilot.h"
#include "data/master/ResourcesData.h"
#include "data/save/SaveDocument.h"
#include "data/save/Singleton.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferencesStore.h"

namespace kro::scenario {

void RunFixture::SetUp() {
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

void RunFixture::TearDown() {
    if (HasFailure()) {
        for (const std::string& line : lines) std::cout << line << '\n';
    }
    // The source points at a member of this fixture, so it is detached before the fixture goes
    // away.
    platform::TouchInput::SetSource(nullptr);
    pilot.reset();
    engine.reset();
    // The floor times were changed in place, and Stage() goes through the singleton, so the copy
    // is put back before the reset below.
    if (Common::Singleton::Current() != nullptr && stageChanged) {
        Stage() = originalStage;
    }
    Common::Singleton::ResetForTesting();
    platform::PreferencesStore::CloseShared();
    platform::SetDataDirectory({});
}

Common::SaveData& RunFixture::Save() {
    return Common::Singleton::Current()->saveData;
}

// Parses the text in the preferences store, so changes made only through Save() don't show here;
// with nothing stored the result is a default SaveData.
Common::SaveData RunFixture::StoredSave() {
    const auto text = platform::PreferencesStore::Shared().GetString(Common::Singleton::SaveDataPath);
    return text ? Common::SaveDocument::Read(*text) : Common::SaveData{};
}

Common::StageData& RunFixture::Stage() {
    return Common::Singleton::Current()->resourceData->_stageDatas.at(0);
}

Battle::GameMain* RunFixture::Main() const {
    platform::SceneObject* object = engine->Current().Find("GameMain");
    return object != nullptr ? object->GetComponent<Battle::GameMain>() : nullptr;
}

// At every battle scene load: the title's start-up may load the stage afresh.
void RunFixture::ShortenFloors() {
    // Copied on the first battle load only: on a later one the floors may already read 15 seconds,
    // and the true times would be lost.
    if (!stageChanged) originalStage = Stage();
    stageChanged = true;
    for (auto& floor : Stage().floorDatas) floor.battleTime = kShortFloor;
}

void RunFixture::WatchBattle() {
    Battle::GameMain* main = Main();
    const auto* battlePilot = dynamic_cast<const bot::BattlePilot*>(pilot.get());
    if (main == nullptr || main->saveData == nullptr || battlePilot == nullptr) return;
    // A floor begins once per load, when its updater is first seen enabled; the values noted here
    // are copies, since play may change the originals.
    if (engine->LoadCount() != watchedLoad && main->updater != nullptr && main->updater->IsEnabled()) {
        watchedLoad = engine->LoadCount();
        inFloor = true;
        current = {};
        current.floorIndex = Save().mainGame.currentFloor;
        current.openableBefore = Save().mainGame.openableBlockCount;
        current.runGemsBefore = Save().mainGame.gem;
        current.lastingGemsBefore = Save().gem;
    }
    // The summary may stay ended for many frames; clearing inFloor lets one entry through per
    // floor.
    if (inFloor && battlePilot->Summary().ended) {
        inFloor = false;
        current.summary = battlePilot->Summary();
        current.failedScreen = main->canvases->failedCanvas->Object().ActiveSelf();
        current.clearScreen = main->canvases->clearCanvas->Object().ActiveSelf();
        current.openableSaved = StoredSave().mainGame.openableBlockCount;
        ends.push_back(current);
    }
}

// Reaching the frame limit returns without a failure, so callers check progress.runsFinished.
void RunFixture::PlayOneRun(std::int64_t frameLimit) {
    ASSERT_TRUE(engine->LoadNow("TitleScene"));
    int loads = -1;
    auto report = [this](const std::string& line) { lines.push_back(line); };
    for (std::int64_t frame = 0; frame < frameLimit; ++frame) {
        if (engine->LoadCount() != loads) {
            loads = engine->LoadCount();
            const std::string scene = engine->Current().Name();
            // The opening title doesn't end the run, because restartPressed isn't set yet.
            if (progress.restartPressed && scene == "TitleScene") {
                progress.restartPressed = false;
                ++progress.runsFinished;
                run = progress.run;
                progress.run = {};
                return;
            }
            if (scene == "BattleScene") {
                // Shortening comes first so that PrepareBattle has the last word: a floor set to
                // 15 seconds here can still be given 120 there.
                ShortenFloors();
                PrepareBattle();
            }
            touches.Clear();
            pilot = bot::CreatePilot(scene);
            if (auto* battlePilot = dynamic_cast<bot::BattlePilot*>(pilot.get())) {
                battlePilot->holdStill = battlePilotHoldsStill;
            }
            bot::PilotContext context{engine->Current(), touches, report, progress};
            if (pilot) pilot->OnSceneEntered(context);
        }
        if (pilot) {
            bot::PilotContext context{engine->Current(), touches, report, progress};
            pilot->OnFrame(context, platform::FrameClock::kHeadlessDeltaTime);
        }
        if (engine->Current().Name() == "BattleScene") WatchBattle();
        engine->Step(platform::FrameClock::kHeadlessDeltaTime);
        ASSERT_TRUE(engine->FailedLoad().empty()) << engine->FailedLoad();
    }
}

}  // namespace kro::scenario
