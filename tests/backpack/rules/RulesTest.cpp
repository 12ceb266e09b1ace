/*
 * Checks the backpack's rule functions for prices, stage placement and reticle choice by calling
 * them directly on small inputs, with no scene or master system. The case that looks at the order
 * of chosen reticles seeds the shared random generator first, while the size checks hold for
 * whatever the generator draws.
 */
#include <gtest/gtest.h>

#include "backpack/rules/MoneyRules.h"
#include "backpack/rules/StageLayout.h"
#include "backpack/unlock/ReticleChoice.h"
#include "platform/core/Random.h"

namespace kro::BackPack {
namespace {

TEST(MoneyRules, SalePaysAFifthRoundedDownPlusTheUpgrade) {
    // 12 / 5 is 2.4 and drops to 2, and an upgrade of 5 is added in full to make 7. A price below
    // 5 sells for nothing.
    EXPECT_EQ(SalePrice(12, 0), 2);
    EXPECT_EQ(SalePrice(12, 5), 7);
    EXPECT_EQ(SalePrice(4, 0), 0);
}

TEST(MoneyRules, PurchaseNeverLeavesMoneyBelowZero) {
    EXPECT_EQ(MoneyAfterPurchase(10, 4), 6);
    // 3 - 4 would be -1 and is raised to 0, so the function itself does not refuse a purchase that
    // costs too much.
    EXPECT_EQ(MoneyAfterPurchase(3, 4), 0);
}

TEST(StageLayout, RowsCountTwiceTowardsTheCameraWhichStaysWithinTheMaximalPose) {
    StagePoses poses;
    poses.initLowerPosition = {0, 0, -2};
    poses.initUpperPosition = {0, 0, 3};
    poses.initialCameraPosition = {0, 10, -5};
    poses.maxCameraPosition = {10, 20, -15};
    const StageLayout none = ComputeStageLayout(poses, 0, 0);
    EXPECT_EQ(none.camera, poses.initialCameraPosition);
    EXPECT_EQ(none.lowerRoot, poses.initLowerPosition);

    // Each row moves both roots half a unit apart, so three rows take z from -2 to -3.5 and from 3
    // to 4.5. The camera goes 2 * 3 = 6 tenths of the way from its initial to its maximal
    // position.
    const StageLayout threeRows = ComputeStageLayout(poses, 3, 0);
    EXPECT_EQ(threeRows.lowerRoot, platform::Vec3(0, 0, -3.5F));
    EXPECT_EQ(threeRows.shopRoot, platform::Vec3(0, 0, 4.5F));
    EXPECT_NEAR(threeRows.camera.x, 6.0F, 1e-5F);
    EXPECT_NEAR(threeRows.camera.y, 16.0F, 1e-5F);
    EXPECT_NEAR(threeRows.camera.z, -11.0F, 1e-5F);

    const StageLayout far = ComputeStageLayout(poses, 5, 4);  // 14 tenths: clamped in y and z, not x
    EXPECT_NEAR(far.camera.x, 14.0F, 1e-5F);
    EXPECT_FLOAT_EQ(far.camera.y, 20.0F);
    EXPECT_FLOAT_EQ(far.camera.z, -15.0F);
}

TEST(ReticleChoice, OffersAllOfFiveOrFewerAndTwoThirdsOfMore) {
    EXPECT_EQ(ReticleCount(4), 5);
    EXPECT_EQ(ReticleCount(9), 6);
    EXPECT_EQ(ReticleCount(10), 6);
    // ReticleCount(4) is 5, yet four tiles can yield no more than four choices.
    EXPECT_EQ(ChooseReticles(std::vector<int>{1, 1, 1, 1}).size(), 4U);
    EXPECT_EQ(ChooseReticles(std::vector<int>(9, 1)).size(), 6U);
}

TEST(ReticleChoice, NotchTilesComeFirstThenRandomOnesWithoutRepeats) {
    platform::Random::Seed(7);
    const std::vector<int> neighbours{1, 2, 1, 1, 3, 1, 1, 1, 1, 1};
    const std::vector<int> chosen = ChooseReticles(neighbours);
    ASSERT_EQ(chosen.size(), 6U);
    EXPECT_EQ(chosen[0], 1);
    EXPECT_EQ(chosen[1], 4);
    // std::unique compares adjacent values, so a sorted copy is needed, and chosen keeps its
    // order.
    std::vector<int> sorted = chosen;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace kro::BackPack
