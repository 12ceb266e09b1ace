// BattlePilot - the bot on a battle floor. It steers the gunman with the
// floating stick only: a touch held down in the lower half of the screen
// and moved each frame toward the wanted direction. It walks a loop around
// the arena's centre (turning round when something blocks it) and bends
// away from the enemies close to it; the guns
// fire on their own. Once a second of game time it reports a progress line;
// when the floor ends it lifts the finger and reports the floor's summary
// (floor, cleared or failed, seconds survived, enemies defeated by the guns,
// damage dealt to enemies, the player's hit points). On a result screen it
// reports the outcome and presses the restart button once it is shown; the
// run counts as finished when the title scene is back.
#pragma once

#include <string>
#include <unordered_map>

#include "content/bot/Pilot.h"
#include "platform/core/Math.h"

namespace kro::Battle {
class AResultCanvas;
class GameMain;
class HitpointComponent;
}  // namespace kro::Battle

namespace kro::bot {

// What the bot saw of one floor.
struct BattleFloorSummary {
    int floor = 0;  // 1 for the first floor
    bool ended = false;
    bool cleared = false;
    float secondsSurvived = 0.0F;
    int enemiesDefeated = 0;  // enemies whose hit points the guns brought to 0
    int damageDealt = 0;      // hit points the enemies lost
    int playerHP = 0;
    int playerMaxHP = 0;
};

class BattlePilot : public Pilot {
public:
    static constexpr float kLoopRadius = 7.0F;        // world units around the arena's centre
    static constexpr float kKeepAwayDistance = 6.0F;  // enemies closer than this push the bot away
    static constexpr platform::Vec2 kStickCentre{540, 480};
    static constexpr float kStickReach = 120.0F;  // pixels between the centre and the finger

    void OnSceneEntered(PilotContext& context) override;
    void OnFrame(PilotContext& context, float deltaTime) override;

    [[nodiscard]] const BattleFloorSummary& Summary() const noexcept { return summary; }
    // The direction the bot walks with a player at `player` and the given push away from enemies;
    // loopSign 1 walks the loop counter-clockwise (seen from above), -1 clockwise.
    [[nodiscard]] static platform::Vec3 WalkDirection(const platform::Vec3& player,
                                                      const platform::Vec3& awayFromEnemies, float loopSign);

private:
    void Steer(PilotContext& context, const platform::Vec3& direction);
    // Counts damage and defeats of the enemies in the scene; returns the push away from the close ones.
    platform::Vec3 WatchEnemies(PilotContext& context, const platform::Vec3& player);
    void EndFloor(PilotContext& context);
    void PressRestartWhenShown(PilotContext& context);
    // One line with the result screen's outcome: which screen, the run's and the lasting gems, the panels shown.
    void ReportResult(PilotContext& context, const kro::Battle::AResultCanvas& canvas) const;
    [[nodiscard]] std::string ProgressLine(int enemiesOnFloor) const;

    kro::Battle::GameMain* gameMain = nullptr;
    kro::Battle::HitpointComponent* playerHP = nullptr;
    BattleFloorSummary summary;
    std::unordered_map<kro::Battle::HitpointComponent*, int> lastEnemyHP;
    float playTime = 0.0F;
    float nextReport = 1.0F;
    platform::Vec3 lastReportedPosition{0, 0, 0};
    float loopSign = 1.0F;  // turns round when the bot is stuck (against a wall, a pillar or a barrel)
    int enemiesOnFloor = 0;
    bool fingerDown = false;
    bool pressedRestart = false;
};

void RegisterBattlePilot();

}  // namespace kro::bot
