/*
 * Checks ProgressBar's status line against whole expected strings, from the start of a batch to
 * its end.
 */
#include <gtest/gtest.h>

#include "app/simulate/ProgressBar.h"

namespace kro::simulate {
namespace {

struct LineCase {
    int done;
    int total;
    double seconds;
    const char* line;
};

TEST(ProgressBar, LineShowsRunsDoneRateAndTimeLeft) {
    // The bar has 30 cells: 100 of 1000 fills 3, and 1 of 10000 none. Time left is the remaining
    // runs over the rate, 900 / 2.0 = 450 s or 7:30, and unknown while the rate is 0.
    for (const LineCase& c : {
             LineCase{0, 100, 0.0,
                      "[------------------------------] 0/100 runs  0.0 runs/s  time left unknown"},
             LineCase{50, 100, 10.0, "[###############---------------] 50/100 runs  5.0 runs/s  0:10 left"},
             LineCase{100, 1000, 50.0,
                      "[###---------------------------] 100/1000 runs  2.0 runs/s  7:30 left"},
             LineCase{10, 10, 4.0, "[##############################] 10/10 runs  2.5 runs/s  0:00 left"},
             LineCase{1, 10000, 1.0,
                      "[------------------------------] 1/10000 runs  1.0 runs/s  2:46:39 left"},
         }) {
        EXPECT_EQ(ProgressBar::Line(c.done, c.total, c.seconds), c.line);
    }
}

}  // namespace
}  // namespace kro::simulate
