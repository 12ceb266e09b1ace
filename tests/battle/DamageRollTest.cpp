/*
 * Checks the damage roll against a table of attack values and fixed rolls. The roll is passed in
 * as a number, so no random generator is involved.
 */
#include <gtest/gtest.h>

#include "battle/DamageRoll.h"

namespace kro::Battle {
namespace {

// One row holds the attack values, the roll and the expected result.
struct RollCase {
    int power;
    float criticalRate;
    float criticalPower;
    float roll;
    int amount;
    bool critical;
};

TEST(DamageRoll, CriticalWhenTheRollIsAtMostTheRateAndAmountsTruncate) {
    const RollCase cases[] = {
        {10, 0.2F, 1.5F, 0.2F, 15, true},  // the rate itself is still critical
        {10, 0.2F, 1.5F, 0.21F, 10, false}, {10, 1.0F, 1.25F, 0.9F, 12, true},  // 12.5 truncates toward zero
        {10, 0.0F, 2.0F, 0.5F, 10, false},  {7, 0.5F, 0.5F, 0.1F, 3, true},  // a weak critical truncates too
    };
    for (const RollCase& c : cases) {
        // Of the rows, 7 * 0.5 = 3.5 gives 3, so a critical power below 1 lowers the damage.
        kro::Common::AttackStatus status;
        status.power = c.power;
        status.criticalRate = c.criticalRate;
        status.criticalPower = c.criticalPower;
        const DamageRoll roll = DamageRoll::From(status, c.roll);
        EXPECT_EQ(roll.amount, c.amount) << "power " << c.power << " roll " << c.roll;
        EXPECT_EQ(roll.critical, c.critical) << "power " << c.power << " roll " << c.roll;
    }
}

}  // namespace
}  // namespace kro::Battle
