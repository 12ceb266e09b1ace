// RunFixture - whole runs from a fresh data directory, played by the bot's
// pilots as `kro autoplay` plays them: title, battle floors with the backpack
// visits between them, the result screen and its restart, and the title
// again. At every battle load, before the floor's start-up reads it, the
// floor is shortened and PrepareBattle may change the run or the floor. Each
// floor's end is noted with the bot's summary of it and what the save held.
// A failed test prints the bot's report lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/bot/BattlePilot.h"
#include "content/bot/Pilot.h"
#include "data/master/StageData.h"
#include "data/save/SaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/TouchInput.h"
#include "support/TempDir.h"

namespace kro::Battle {
class GameMain;
}  // namespace kro::Battle

namespace kro::scenario {

// One battle floor's end as the test saw it.
struct FloorEnd {
    bot::BattleFloorSummary summary;  // the bot's, when it saw the end
    int floorIndex = 0;               // the run data's floor when the floor began
    bool failedScreen = false;        // the failed result screen was up
    bool clearScreen = false;         // the stage clear screen was up
    int openableBefore = 0;           // the run's openable blocks when the floor began
    int openableSaved = 0;            // the stored run's openable blocks at the floor's end
    int runGemsBefore = 0;            // the run data's gems when the floor began
    int lastingGemsBefore = 0;        // the lasting gem total when the floor began
};

class RunFixture : public ::testing::Test {
protected:
    static constexpr float kShortFloor = 15.0F;  // seconds on each floor's clock

    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] static Common::SaveData& Save();
    [[nodiscard]] static Common::SaveData StoredSave();
    [[nodiscard]] static Common::StageData& Stage();
    [[nodiscard]] Battle::GameMain* Main() const;

    // At a battle load, after the floors were shortened: the run data and the stage may be changed here.
    virtual void PrepareBattle() {}
    // Plays until the bot has pressed restart and the title is back, or the frame limit.
    void PlayOneRun(std::int64_t frameLimit);

    bool battlePilotHoldsStill = false;  // the battle pilot keeps the finger off the stick
    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedTouchSource touches;
    std::unique_ptr<bot::Pilot> pilot;
    bot::AutoplayProgress progress;
    bot::RunSummary run;  // the bot's summary of the run that finished
    std::vector<std::string> lines;
    std::vector<FloorEnd> ends;

private:
    void ShortenFloors();
    // After the pilot's turn in a battle frame: notes the floor's start and, once, its end.
    void WatchBattle();

    FloorEnd current;
    int watchedLoad = -1;  // the scene load whose floor is being watched: one floor per battle scene
    bool inFloor = false;
    bool stageChanged = false;
    Common::StageData originalStage;
};

}  // namespace kro::scenario
