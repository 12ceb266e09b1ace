// BattlePilot - the bot on a battle floor. It steers the gunman with the
// floating stick only: a touch held down in the lower half of the screen
// and moved each frame toward the wanted direction. It walks a loop around
// the arena's open middle (turning round when something blocks it) and
// bends away from the enemies close to it; as a player watches the edges of
// the screen, it looks along a ring of directions for walls and pillars and
// takes the open direction nearest to the one it wants, so that a crowd
// never drives it into a corner. The guns fire on their own. Once a second
// of game time it reports a progress line. How hard it bends away (or
// towards the enemies), how often it re-aims the stick and whether it
// fetches the pickups lying near come from the
// process's bot profile.
//
// From the floor's first frame of play it listens to the battle's events:
// the currencies the pickups grant, the deaths of enemies (by the guns, or
// at the time-out) and the damage batches; hit points lost are read off the
// enemies, level-ups and unlocks off the scene's state as differences from
// the floor's start. Every frame in which the gunman loses hit points gives
// a hit line (where he stood, the nearest wall, the enemies close by), so a
// log shows what wears the bot down. When the floor ends it lifts the finger
// and reports the floor's summary. On a result screen it reports the outcome with the run's
// totals and presses the restart button once it is shown; the run counts as
// finished when the title scene is back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/bot/BotProfile.h"
#include "content/bot/ExpertSteering.h"
#include "content/bot/Pilot.h"
#include "platform/core/Math.h"

namespace kro::Battle {
class AResultCanvas;
class GameMain;
class HitpointComponent;
}  // namespace kro::Battle

namespace kro::bot {

// What the bot saw of one floor; the counts go on until the scene is left (a pickup may still land
// on a fallen player).
struct BattleFloorSummary : BattleCounts {
    int floor = 0;  // 1 for the first floor
    bool ended = false;
    bool cleared = false;
    float secondsSurvived = 0.0F;
    int playerHP = 0;
    int playerMaxHP = 0;
};

class BattlePilot : public Pilot {
public:
    static constexpr float kLoopRadius = 7.0F;        // world units around the arena's centre
    static constexpr float kKeepAwayDistance = 6.0F;  // enemies closer than this push the bot away
    static constexpr platform::Vec2 kStickCentre{540, 480};
    static constexpr float kStickReach = 120.0F;  // pixels between the centre and the finger
    static constexpr int kLookDirections = 16;    // evenly round the circle, the first along +x
    static constexpr float kLookAhead = 5.0F;     // world units; farther walls do not matter yet
    // Frames between two looks around: the gunman walks a quarter of a unit in that time, far less
    // than kLookAhead, and the rays cost as much as the rest of the bot.
    static constexpr int kFramesPerLook = 4;
    // How far the bot can walk along each look direction before a wall, pillar or barrel, capped at
    // kLookAhead.
    using Clearances = std::array<float, kLookDirections>;

    // Keeps the finger off the stick: the gunman stands where he is (the guns still fire), and the
    // pilot only watches, counts and presses the result screen's restart.
    bool holdStill = false;

    void OnSceneEntered(PilotContext& context) override;
    void OnFrame(PilotContext& context, float deltaTime) override;

    [[nodiscard]] const BattleFloorSummary& Summary() const noexcept { return summary; }
    // The direction the bot walks with a player at `player` and the given push away from enemies;
    // loopSign 1 walks the loop counter-clockwise (seen from above), -1 clockwise.
    [[nodiscard]] static platform::Vec3 WalkDirection(const platform::Vec3& player,
                                                      const platform::Vec3& awayFromEnemies, float loopSign);
    // Of the look directions, the one that best serves `wanted` while keeping clear of what blocks it.
    [[nodiscard]] static platform::Vec3 ClearDirection(const platform::Vec3& wanted,
                                                       const Clearances& clearances);
    [[nodiscard]] static platform::Vec3 LookDirection(int index);

private:
    // Subscribes the counters to the battle's events once its systems run.
    void Listen();
    // Brings the summary's counts up to date with what was heard and the scene's level and unlocks.
    void TakeCounts();
    void Steer(PilotContext& context, const platform::Vec3& direction);
    // Counts the hit points the enemies in the scene lost; returns the push away from the close ones.
    platform::Vec3 WatchEnemies(PilotContext& context, const platform::Vec3& player);
    // Where the expert wants to go: away from the enemies just seen and out of the chargers' marked
    // lanes, or to a pickup lying near.
    platform::Vec3 ExpertWish(PilotContext& context, const platform::Vec3& player);
    // Looks along every look direction from the player at chest height.
    static Clearances LookAround(PilotContext& context, const platform::Vec3& player);
    void EndFloor(PilotContext& context);
    [[nodiscard]] bool ResultScreenShown() const;
    // The run's last floor: its counts join the run's totals, with the outcome and the lasting gems.
    void EndRun(PilotContext& context, bool cleared) const;
    void PressRestartWhenShown(PilotContext& context);
    // One line with the result screen's outcome: which screen, the run's and the lasting gems, the panels
    // shown and the run's totals.
    void ReportResult(PilotContext& context, const kro::Battle::AResultCanvas& canvas) const;
    [[nodiscard]] std::string ProgressLine(int enemiesOnFloor) const;
    // One line for a frame in which the gunman lost hit points: where he stood, how near the nearest
    // wall was and which enemies were close, so a run's log shows what wears the bot down.
    void ReportHit(PilotContext& context, const platform::Vec3& player, int lost) const;

    kro::Battle::GameMain* gameMain = nullptr;
    kro::Battle::HitpointComponent* playerHP = nullptr;
    BattleFloorSummary summary;
    // Filled by the event listeners, which share it rather than point at the pilot: the scene's events
    // may outlive the pilot.
    std::shared_ptr<BattleCounts> heard = std::make_shared<BattleCounts>();
    bool listening = false;
    int levelAtStart = 0;
    int unlocksAtStart = 0;
    std::unordered_map<kro::Battle::HitpointComponent*, int> lastEnemyHP;
    std::vector<platform::Vec3> livingEnemies;  // where WatchEnemies last saw them
    // What the expert saw on the ground this frame; kept between frames so their room is reused.
    std::vector<platform::Vec3> pickups;
    std::vector<platform::Vec3> lifesavers;
    std::vector<DangerLane> lanes;
    std::vector<platform::Vec3> rocks;
    float playTime = 0.0F;
    float nextReport = 1.0F;
    platform::Vec3 lastReportedPosition{0, 0, 0};
    float loopSign = 1.0F;  // turns round when the bot is stuck (against a wall, a pillar or a barrel)
    int enemiesOnFloor = 0;
    bool fingerDown = false;
    bool pressedRestart = false;
    const BotProfile* profile = &CurrentProfile();  // how this kind of player reacts to the enemies around it
    float reactionWait = 0.0F;                      // seconds until the stick may change direction again
    Clearances clearances{};                        // from the latest look around
    int framesToNextLook = 0;
    int lastPlayerHP = 0;                  // as the previous frame left it
    platform::Vec3 previousWish{0, 0, 0};  // the expert's last chosen direction
};

void RegisterBattlePilot();

}  // namespace kro::bot
