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
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Interval NewcombeDifference(int successesA, int trialsA, int successesB, int trialsB, double z) {
    const double pa = trialsA > 0 ? static_cast<double>(successesA) / trialsA : 0.0;
    const double pb = trialsB > 0 ? static_cast<double>(successesB) / trialsB : 0.0;
    const Interval a = WilsonInterval(successesA, trialsA, z);
    const Interval b = WilsonInterval(successesB, trialsB, z);
    const double d = pb - pa;
    return {d - std::sqrt((pb - b.low) * (pb - b.low) + (a.high - pa) * (a.high - pa)),
            d + std::sqrt((b.high - pb) * (b.high - pb) + (pa - a.low) * (pa - a.low))};
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double position = std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (position - static_cast<double>(below));
}

Quartiles QuartilesOf(const std::vector<double>& values) {
    return {Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75)};
}

}  // namespace kro::simulate
