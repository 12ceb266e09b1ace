/*
 * Computes score intervals for rates and quantiles over counted values. NewcombeDifference calls
 * WilsonInterval once per rate and combines the two results. In Distribution, Quantile turns q
 * into a position among the ordered values, and ValueAt finds that position by walking the counts.
 */
#include "app/simulate/Stats.h"

#include <algorithm>
#include <cmath>

namespace kro::simulate {

Interval WilsonInterval(int successes, int trials, double z) {
    if (trials <= 0) return {0.0, 1.0};
    const double n = trials;
    const double p = successes / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // The clamps catch rounding at the ends: 0 of 10 gives about 0 to 0.278.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Interval NewcombeDifference(int successesA, int trialsA, int successesB, int trialsB, double z) {
    const double pa = trialsA > 0 ? static_cast<double>(successesA) / trialsA : 0.0;
    const double pb = trialsB > 0 ? static_cast<double>(successesB) / trialsB : 0.0;
    // Without trials the rate is 0 and the interval [0, 1], so two empty samples give [-1, 1].
    const Interval a = WilsonInterval(successesA, trialsA, z);
    const Interval b = WilsonInterval(successesB, trialsB, z);
    const double d = pb - pa;
    return {d - std::sqrt((pb - b.low) * (pb - b.low) + (a.high - pa) * (a.high - pa)),
            d + std::sqrt((b.high - pb) * (b.high - pb) + (pa - a.low) * (pa - a.low))};
}

void Distribution::Add(double value, long long times) {
    counts[value] += times;
    count += times;
}

double Distribution::ValueAt(long long position) const {
    long long seen = 0;
    for (const auto& [value, times] : counts) {
        // With 5 counted three times and 8 twice, position 3 passes seen = 3 and stops at seen =
        // 5, giving 8.
        seen += times;
        if (position < seen) return value;
    }
    return Max();
}

double Distribution::Quantile(double q) const {
    if (count == 0) return 0.0;
    // Of 10, 20, 30 and 40, q = 0.25 gives position 0.75, so the result is 10 + 10 * 0.75 = 17.5.
    const double position = std::clamp(q, 0.0, 1.0) * static_cast<double>(count - 1);
    const auto below = static_cast<long long>(std::floor(position));
    const long long above = std::min(below + 1, count - 1);
    const double low = ValueAt(below);
    return low + (ValueAt(above) - low) * (position - static_cast<double>(below));
}

Quartiles Distribution::QuartilesOf() const {
    return {Quantile(0.25), Quantile(0.5), Quantile(0.75)};
}

}  // namespace kro::simulate
