#include <gtest/gtest.h>

#include "app/simulate/Stats.h"

namespace kro::simulate {
namespace {

struct WilsonCase {
    int successes;
    int trials;
    double low;
    double high;
};

// Reference values of the Wilson score interval at 95%, computed by hand from its formula.
TEST(WilsonInterval, MatchesReferenceValuesAndStaysInsideZeroToOne) {
    for (const WilsonCase& c :
         {WilsonCase{8, 10, 0.4902, 0.9433}, WilsonCase{0, 10, 0.0, 0.2775}, WilsonCase{10, 10, 0.7225, 1.0},
          WilsonCase{1, 60, 0.0029, 0.0886}, WilsonCase{50, 100, 0.4038, 0.5962}}) {
        const Interval interval = WilsonInterval(c.successes, c.trials);
        EXPECT_NEAR(interval.low, c.low, 5e-4) << c.successes << "/" << c.trials;
        EXPECT_NEAR(interval.high, c.high, 5e-4) << c.successes << "/" << c.trials;
    }
}

TEST(WilsonInterval, WithNoTrialsSaysNothingIsKnown) {
    const Interval interval = WilsonInterval(0, 0);
    EXPECT_EQ(interval.low, 0.0);
    EXPECT_EQ(interval.high, 1.0);
}

// The worked example of the hybrid score interval: 56/70 against 48/80, a difference of 0.2.
TEST(NewcombeDifference, MatchesThePublishedExampleAndTurnsWithTheOrder) {
    const Interval up = NewcombeDifference(48, 80, 56, 70);
    EXPECT_NEAR(up.low, 0.0524, 5e-4);
    EXPECT_NEAR(up.high, 0.3339, 5e-4);
    const Interval down = NewcombeDifference(56, 70, 48, 80);
    EXPECT_NEAR(down.low, -0.3339, 5e-4);
    EXPECT_NEAR(down.high, -0.0524, 5e-4);
}

TEST(NewcombeDifference, EqualRatesGiveAnIntervalAroundZero) {
    const Interval interval = NewcombeDifference(30, 60, 30, 60);
    EXPECT_LT(interval.low, 0.0);
    EXPECT_GT(interval.high, 0.0);
    EXPECT_NEAR(interval.low, -interval.high, 1e-12);
}

Distribution Of(const std::vector<double>& values) {
    Distribution distribution;
    for (const double value : values) distribution.Add(value);
    return distribution;
}

TEST(Distribution, InterpolatesBetweenTheValuesInOrder) {
    const Distribution values = Of({7, 1, 3, 5});  // added out of order on purpose
    EXPECT_DOUBLE_EQ(values.Quantile(0.0), 1.0);
    EXPECT_DOUBLE_EQ(values.Quantile(0.5), 4.0);
    EXPECT_DOUBLE_EQ(values.Quantile(0.25), 2.5);
    EXPECT_DOUBLE_EQ(values.Quantile(1.0), 7.0);
    EXPECT_DOUBLE_EQ(Of({42}).Quantile(0.75), 42.0);
    EXPECT_DOUBLE_EQ(Distribution().Quantile(0.5), 0.0);
}

TEST(Distribution, RepeatedValuesCountAsOftenAsTheyWereAdded) {
    // 1 1 1 2 9 in order: each order statistic falls inside or at the edge of a run of equal values.
    Distribution values;
    values.Add(9);
    values.Add(1, 3);
    values.Add(2);
    EXPECT_EQ(values.Count(), 5);
    EXPECT_EQ(values.Counts().size(), 3U);
    const Quartiles q = values.QuartilesOf();
    EXPECT_DOUBLE_EQ(q.lower, 1.0);
    EXPECT_DOUBLE_EQ(q.median, 1.0);
    EXPECT_DOUBLE_EQ(q.upper, 2.0);
    EXPECT_DOUBLE_EQ(values.Quantile(0.875), 5.5);  // halfway between the 2 and the 9
    EXPECT_DOUBLE_EQ(values.Max(), 9.0);
}

}  // namespace
}  // namespace kro::simulate
