// Stats - the few statistics the balance report needs.
//
// Rates come with 95% intervals. A clear rate uses the Wilson score
// interval: unlike the textbook normal interval it stays inside 0..1 and
// keeps its coverage at rates near 0 or 1 and at the small counts of the
// late floors. The difference of two independent rates uses Newcombe's
// hybrid score interval, built from the two Wilson intervals, for the same
// reasons.
#pragma once

#include <vector>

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

// The q-quantile (0..1) with linear interpolation between order statistics; 0 for no values.
[[nodiscard]] double Quantile(std::vector<double> values, double q);

struct Quartiles {
    double lower = 0.0;
    double median = 0.0;
    double upper = 0.0;
};

[[nodiscard]] Quartiles QuartilesOf(const std::vector<double>& values);

}  // namespace kro::simulate
