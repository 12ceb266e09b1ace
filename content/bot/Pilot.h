// Pilot - the headless bot's hands in one scene.
//
// `kro autoplay` runs the engine frame by frame and, in every frame, hands
// the pilot registered for the current scene's name a chance to act. A pilot
// acts only through touches (the scripted touch source it is given), like a
// player would, and reports what it did through Report lines that the
// autoplay command prints. One pilot per scene name: "TitleScene",
// "BackPackScene", "BattleScene".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/bot/RunRecord.h"
#include "platform/core/Scene.h"
#include "platform/core/TouchInput.h"

namespace kro::bot {

// What the battle pilot counted on one floor, or added up over a run.
struct BattleCounts {
    int enemiesDefeated = 0;  // enemies brought down by the guns (their hit points reached 0)
    int enemiesTimedOut = 0;  // enemies still standing when the floor's clock ran out: they fall then
    int damageDealt = 0;      // hit points the enemies lost
    // The damage of the hits that landed on enemies (the hit-point system applied them: not dead yet,
    // not inside an invincibility window), each counted whole, a killing blow too.
    int damageCounted = 0;
    int money = 0;       // money the pickups brought
    int gems = 0;        // gems the pickups brought
    int experience = 0;  // experience the orbs brought
    int levelUps = 0;
    int unlocks = 0;  // backpack blocks the level-ups earned

    BattleCounts& operator+=(const BattleCounts& other) noexcept;
};

// One run as the pilots saw it, from its first floor to its result screen.
struct RunSummary {
    int floorsPlayed = 0;
    bool ended = false;    // its result screen was shown
    bool cleared = false;  // the stage was cleared, else the run failed
    int lastFloor = 0;     // the floor the run ended on, 1 for the first
    BattleCounts totals;
    int lastingGems = 0;  // the lasting gem total once the run's gems were added to it
};

// What the pilots tell the autoplay loop about the run, so it knows when to stop.
struct AutoplayProgress {
    int floorsFinished = 0;  // battle floors that ended (cleared or failed)
    int runsFinished = 0;    // runs that reached their result screen and went back to the title
    // A result screen's restart was pressed; the run ends when the title is back.
    bool restartPressed = false;
    RunSummary run;       // the run being played; the loop starts a fresh one when the title is back
    BackpackVisit visit;  // the latest backpack visit, kept until the next floor has been recorded
};

// "money 812, gems 3, experience 640, level-ups 7, unlocks 14" - what some floors earned.
[[nodiscard]] std::string EarningsText(const BattleCounts& counts);
// "run 2: failed on floor 5, 5 floors, money 812, ..." - the summary line of a finished run.
[[nodiscard]] std::string RunSummaryLine(int runNumber, const RunSummary& run);

struct PilotContext {
    platform::Scene& scene;
    platform::ScriptedTouchSource& touches;
    std::function<void(const std::string&)> report;  // one progress or summary line
    AutoplayProgress& progress;
};

class Pilot {
public:
    virtual ~Pilot() = default;
    // Called when the scene the pilot serves has just been loaded.
    virtual void OnSceneEntered(PilotContext& context) = 0;
    // Called once per frame, before the engine steps.
    virtual void OnFrame(PilotContext& context, float deltaTime) = 0;
};

using PilotFactory = std::function<std::unique_ptr<Pilot>()>;

void RegisterPilot(const std::string& sceneName, PilotFactory factory);
[[nodiscard]] std::unique_ptr<Pilot> CreatePilot(std::string_view sceneName);

}  // namespace kro::bot
