// Comparison - two result sets side by side, floor by floor.
//
// B is the change, A the reference: the difference is B's clear rate minus
// A's, with Newcombe's 95% interval. The verdict reads the interval: wholly
// below 0 "clearly harder", wholly above 0 "clearly easier", otherwise "no
// clear difference" (also where one side never reached the floor).
#pragma once

#include <string>
#include <vector>

#include "app/simulate/Summary.h"

namespace kro::simulate {

struct FloorComparison {
    int floor = 0;
    int reachedA = 0;
    int reachedB = 0;
    double rateA = 0.0;
    double rateB = 0.0;
    double difference = 0.0;
    Interval interval;
    std::string verdict;
};

[[nodiscard]] std::vector<FloorComparison> Compare(const Summary& a, const Summary& b);
[[nodiscard]] std::string ComparisonTable(const Summary& a, const Summary& b);

}  // namespace kro::simulate
