/*
 * Keeps a process-wide table from scene name to pilot factory and turns a run's counts into report
 * text. A factory has to be registered before its scene's pilot is requested. The table has no
 * lock.
 */
#include "content/bot/Pilot.h"

#include <map>

namespace kro::bot {
namespace {
std::map<std::string, PilotFactory, std::less<>>& Factories() {
    // Built on first call, so registering during static initialisation works in whatever order it
    // runs.
    static std::map<std::string, PilotFactory, std::less<>> factories;
    return factories;
}
}  // namespace

BattleCounts& BattleCounts::operator+=(const BattleCounts& other) noexcept {
    // A count added to the struct needs a line here too, or sums silently drop it.
    enemiesDefeated += other.enemiesDefeated;
    enemiesTimedOut += other.enemiesTimedOut;
    damageDealt += other.damageDealt;
    damageCounted += other.damageCounted;
    money += other.money;
    gems += other.gems;
    experience += other.experience;
    levelUps += other.levelUps;
    unlocks += other.unlocks;
    return *this;
}

std::string EarningsText(const BattleCounts& counts) {
    return "money " + std::to_string(counts.money) + ", gems " + std::to_string(counts.gems) +
           ", experience " + std::to_string(counts.experience) + ", level-ups " +
           std::to_string(counts.levelUps) + ", unlocks " + std::to_string(counts.unlocks);
}

std::string RunSummaryLine(int runNumber, const RunSummary& run) {
    // `cleared` matters only once `ended` is set.
    const std::string outcome = !run.ended    ? "unfinished"
                                : run.cleared ? "stage clear on floor " + std::to_string(run.lastFloor)
                                              : "failed on floor " + std::to_string(run.lastFloor);
    return "run " + std::to_string(runNumber) + ": " + outcome + ", " + std::to_string(run.floorsPlayed) +
           " floors, " + EarningsText(run.totals) + ", enemies defeated " +
           std::to_string(run.totals.enemiesDefeated + run.totals.enemiesTimedOut) + ", lasting gems " +
           std::to_string(run.lastingGems);
}

void RegisterPilot(const std::string& sceneName, PilotFactory factory) {
    // A second registration under the same name replaces the first.
    Factories().insert_or_assign(sceneName, std::move(factory));
}

std::unique_ptr<Pilot> CreatePilot(std::string_view sceneName) {
    // The transparent std::less<> lets the string_view be looked up without building a string.
    const auto found = Factories().find(sceneName);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace kro::bot
