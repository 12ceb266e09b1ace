// BattleFixture - drives the real "BattleScene" headless: the shipped master
// sheets with the game's content, a run prepared in the save by the test, an
// engine stepped at the headless frame time, and either the bot's battle
// pilot or no touch at all. Helpers read the scene's entry behaviour, the
// save in memory and the save as it is stored.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/bot/BattlePilot.h"
#include "data/master/StageData.h"
#include "data/save/SaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/TouchInput.h"
#include "support/TempDir.h"

namespace kro::Battle {
class GameMain;
class SystemBaseItems;
}  // namespace kro::Battle

namespace kro::scenario {

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] Common::SaveData& Save() const;
    [[nodiscard]] Common::SaveData StoredSave() const;
    // The first floor of the stage being played; changes are undone after the test.
    [[nodiscard]] Common::FloorData& FirstFloor() const;
    // A run as the title starts it: level 1, full hit points, a handgun and a shotgun, on the first floor.
    void StartNewRun(int hitPoints = 100);
    // The first floor without spawns of its own and two minutes long, so that only what the test places
    // fights.
    void QuietFirstFloor() const;
    // Opens the scene's master system to the test, as the debug tools would, until the test ends.
    void OpenSystems();
    [[nodiscard]] Battle::SystemBaseItems& Items() const;  // after OpenSystems and LoadScene

    // Loads the scene and steps until its systems run.
    void LoadScene();
    // One frame: the pilot (if any) touches first, then the engine steps.
    void Step(int frames = 1);
    bool StepUntil(const std::function<bool()>& condition, int frameLimit);

    [[nodiscard]] Battle::GameMain& Main() const;
    void UsePilot() { pilot = std::make_unique<bot::BattlePilot>(); }

    kro::testing::TempDir dataDir;
    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedTouchSource touches;
    std::unique_ptr<bot::BattlePilot> pilot;
    bot::AutoplayProgress progress;

private:
    Common::StageData originalStage;
};

}  // namespace kro::scenario
