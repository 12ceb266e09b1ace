/*
 * Turns JSON run lines into one Summary and prints it as a text table. SummaryBuilder::Add parses
 * a line and hands it to AddRun, which updates the counts, the per-floor distributions and the
 * builder's own map of weapon purchases. Finish copies that map into the summary as a sorted list,
 * so weaponPurchases stays empty until then, while the other fields are current after each Add.
 * Summarise runs the whole sequence for lines already in memory; SummaryTable only reads the
 * result.
 */
#include "app/simulate/Summary.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kro::simulate {
namespace {

using Json = nlohmann::json;

// Grows the vector until it holds the floor, so floors[i] is floor i + 1 without gaps: asking for
// floor 3 of an empty summary adds 1, 2 and 3. The floor must be at least 1, and a later call that
// grows the vector invalidates the returned reference.
FloorSummary& FloorOf(Summary& summary, int floor) {
    while (static_cast<int>(summary.floors.size()) < floor) {
        const int next = static_cast<int>(summary.floors.size()) + 1;
        summary.floors.emplace_back().floor = next;
    }
    return summary.floors[static_cast<std::size_t>(floor - 1)];
}

void AddRun(Summary& summary, const Json& run, std::map<std::string, int>& weapons) {
    ++summary.runs;
    const std::string bot = run.value("bot", "");
    if (std::find(summary.bots.begin(), summary.bots.end(), bot) == summary.bots.end())
        summary.bots.push_back(bot);
    const std::string result = run.value("result", "");
    if (result == "crashed") {
        ++summary.crashed;
        if (summary.crashedSeeds.size() < Summary::kCrashedSeedsKept)
            summary.crashedSeeds.push_back(std::to_string(run.value("seed", 0ULL)));
        // Leaving here keeps a crashed run's upgrades, floors and purchases out of the totals;
        // only the run count, the bot list and the crash fields have seen it.
        return;
    }
    if (result == "cleared") ++summary.stageClears;
    for (const Json& upgrade : run.value("upgrades", Json::array())) {
        ++summary.upgradeLevels[upgrade.value("upgrade", "")][upgrade.value("level", 0)];
    }
    for (const Json& row : run.value("floors", Json::array())) {
        const int number = row.value("floor", 0);
        // A missing floor number reads as 0 and its row is skipped; FloorOf would index before the
        // start of the vector.
        if (number < 1) continue;
        FloorSummary& floor = FloorOf(summary, number);
        ++floor.reached;
        if (row.value("result", "") == "cleared") {
            ++floor.cleared;
        } else {
            // Any result but "cleared", a missing one included, counts as a death on this floor.
            floor.deathSeconds.Add(row.value("seconds", 0.0));
        }
        floor.money.Add(row.value("money", 0));
        floor.gems.Add(row.value("gems", 0));
        for (const Json& purchase : row.value("purchases", Json::array())) {
            ++weapons[purchase.value("weapon", "")];
            ++summary.purchases;
        }
    }
}

std::string Format(const char* format, auto... values) {
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

std::string QuartileText(const Distribution& values) {
    if (values.Empty()) return "-";
    const Quartiles q = values.QuartilesOf();
    return Format("%.0f (%.0f-%.0f)", q.median, q.lower, q.upper);
}

}  // namespace

void SummaryBuilder::Add(const std::string& line) {
    // With exceptions off, a malformed line parses to a discarded value, which is no object and so
    // meets the same throw as valid JSON of another kind.
    const Json run = Json::parse(line, nullptr, false);
    if (!run.is_object()) throw std::runtime_error("not a run line: " + line.substr(0, 80));
    AddRun(summary, run, weapons);
}

Summary SummaryBuilder::Finish() {
    summary.weaponPurchases.assign(weapons.begin(), weapons.end());
    // The map hands the names over in ascending order, and the stable sort keeps that order among
    // equal counts.
    std::stable_sort(summary.weaponPurchases.begin(), summary.weaponPurchases.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return summary;
}

Summary Summarise(const std::vector<std::string>& lines) {
    SummaryBuilder builder;
    for (const std::string& line : lines) builder.Add(line);
    return builder.Finish();
}

std::string SummaryTable(const Summary& summary) {
    std::string bots;
    for (const std::string& bot : summary.bots) bots += (bots.empty() ? "" : ", ") + bot;
    std::string text =
        Format("%d runs (bot %s), %d stage clears", summary.runs, bots.c_str(), summary.stageClears);
    if (summary.crashed > 0) {
        std::string seeds;
        for (const std::string& seed : summary.crashedSeeds) seeds += (seeds.empty() ? "" : " ") + seed;
        if (summary.crashed > static_cast<int>(summary.crashedSeeds.size())) seeds += " ...";
        text += Format(", %d crashed (seeds %s)", summary.crashed, seeds.c_str());
    }
    text += "\n\nfloor  reached  cleared  clear rate (95%)      died at s  money/floor       gems/floor\n";
    for (const FloorSummary& floor : summary.floors) {
        const Interval interval = floor.ClearInterval();
        const std::string died =
            floor.deathSeconds.Empty() ? "-" : Format("%.1f", floor.deathSeconds.Quantile(0.5));
        // The c_str() pointers of the temporaries hold until the full expression ends, after
        // Format has copied the text.
        text += Format("%5d  %7d  %7d  %5.1f%% (%5.1f-%5.1f)  %9s  %-16s  %s\n", floor.floor, floor.reached,
                       floor.cleared, 100 * floor.ClearRate(), 100 * interval.low, 100 * interval.high,
                       died.c_str(), QuartileText(floor.money).c_str(), QuartileText(floor.gems).c_str());
    }
    text +=
        "(money and gems: median (quartiles); died at: median seconds survived of the runs that died "
        "there)\n";
    text += Format("\nmost bought weapons (%d purchases)\n", summary.purchases);
    const std::size_t shown = std::min<std::size_t>(10, summary.weaponPurchases.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& [weapon, count] = summary.weaponPurchases[i];
        // The share is of all purchases, not of the ten shown: 8 of 40 is 20.0%.
        text += Format("%3zu. %-24s %6d  %5.1f%%\n", i + 1, weapon.c_str(), count,
                       summary.purchases > 0 ? 100.0 * count / summary.purchases : 0.0);
    }
    text += "\nupgrade purchases by level\n";
    for (const auto& [upgrade, levels] : summary.upgradeLevels) {
        std::string row = Format("  %-24s", upgrade.c_str());
        for (const auto& [level, count] : levels) row += Format("  L%d %d", level, count);
        text += row + "\n";
    }
    if (summary.upgradeLevels.empty()) text += "  none\n";
    return text;
}

}  // namespace kro::simulate
