// Stats - the few statistics the balance report needs.
//
// Rates come with 95% intervals. A clear rate uses the Wilson score
// interval: unlike the textbook normal interval it stays inside 0..1 and
// keeps its coverage at rates near 0 or 1 and at the small counts of the
// late floors. The difference of two independent rates uses Newcombe's
// hybrid score interval, built from the two Wilson intervals, for the same
// reasons.
#pragma once

#include <map>

namespace kro::simulate {

struct Interval {
    double low = 0.0;
    double high = 0.0;
};

inline constexpr double kZ95 = 1.959963984540054;  // the normal quantile of a two-sided 95% interval

// Of `successes` out of `trials`; [0, 1] when there are no trials.
[[nodiscard]] Interval WilsonInterval(int successes, int trials, double z = kZ95);
// Of rate b minus rate a, for successes a of trials a and b of trials b.
[[nodiscard]] Interval NewcombeDifference(int successesA, int trialsA, int successesB, int trialsB,
                                          double z = kZ95);

struct Quartiles {
    double lower = 0.0;
    double median = 0.0;
    double upper = 0.0;
};

// Values kept as a count per distinct value. A batch's amounts of money are whole numbers and its
// seconds are whole frames, so the memory follows the distinct values, not the number of runs.
class Distribution {
public:
    void Add(double value, long long times = 1);
    [[nodiscard]] long long Count() const noexcept { return count; }
    [[nodiscard]] bool Empty() const noexcept { return count == 0; }
    // The q-quantile (0..1) with linear interpolation between order statistics; 0 for no values.
    [[nodiscard]] double Quantile(double q) const;
    [[nodiscard]] Quartiles QuartilesOf() const;
    [[nodiscard]] double Max() const noexcept { return counts.empty() ? 0.0 : counts.rbegin()->first; }
    [[nodiscard]] const std::map<double, long long>& Counts() const noexcept { return counts; }

private:
    // The value at the given position (0 for the lowest) of the values in order.
    [[nodiscard]] double ValueAt(long long position) const;

    std::map<double, long long> counts;
    long long count = 0;
};

}  // namespace kro::simulate
