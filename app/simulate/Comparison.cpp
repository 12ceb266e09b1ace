/*
 * Lines up two batch summaries by floor position and judges each pair of clear rates. Compare
 * builds one row for every position that either side lists, and the shorter side is padded with
 * empty floors. ComparisonTable prints those rows as fixed-width text. Rates stay fractions in the
 * rows and become percent in the table.
 */
#include "app/simulate/Comparison.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kro::simulate {
namespace {

// The floor's summary, or an empty one for a floor the batch never reached.
FloorSummary FloorAt(const Summary& summary, std::size_t index) {
    if (index < summary.floors.size()) return summary.floors[index];
    // Index 4 past the end gives floor 5 with its other fields at their defaults, so the row still
    // carries the right number.
    FloorSummary empty;
    empty.floor = static_cast<int>(index) + 1;
    return empty;
}

}  // namespace

std::vector<FloorComparison> Compare(const Summary& a, const Summary& b) {
    std::vector<FloorComparison> rows;
    for (std::size_t i = 0; i < std::max(a.floors.size(), b.floors.size()); ++i) {
        const FloorSummary fa = FloorAt(a, i);
        const FloorSummary fb = FloorAt(b, i);
        FloorComparison row;
        row.floor = fa.floor;
        row.reachedA = fa.reached;
        row.reachedB = fb.reached;
        row.rateA = fa.ClearRate();
        row.rateB = fb.ClearRate();
        row.difference = row.rateB - row.rateA;
        row.interval = NewcombeDifference(fa.cleared, fa.reached, fb.cleared, fb.reached);
        const bool measured = fa.reached > 0 && fb.reached > 0;
        // The interval is for B minus A: -0.12 to -0.03 lies wholly below 0 and reads "clearly
        // harder", while -0.05 to 0.02 spans 0 and decides nothing. An end exactly at 0 decides
        // nothing either.
        row.verdict = measured && row.interval.high < 0.0  ? "clearly harder"
                      : measured && row.interval.low > 0.0 ? "clearly easier"
                                                           : "no clear difference";
        rows.push_back(row);
    }
    return rows;
}

std::string ComparisonTable(const Summary& a, const Summary& b) {
    std::string text =
        "clear rate per floor, A (reference) against B (change); difference B - A with its 95% interval\n";
    text += "floor  reached A  reached B  clear A  clear B  difference (95%)         verdict\n";
    for (const FloorComparison& row : Compare(a, b)) {
        std::array<char, 200> line{};
        std::snprintf(line.data(), line.size(),
                      "%5d  %9d  %9d  %6.1f%%  %6.1f%%  %+6.1f (%+6.1f, %+6.1f) pts  %s\n", row.floor,
                      row.reachedA, row.reachedB, 100 * row.rateA, 100 * row.rateB, 100 * row.difference,
                      100 * row.interval.low, 100 * row.interval.high, row.verdict.c_str());
        text += line.data();
    }
    return text;
}

}  // namespace kro::simulate
