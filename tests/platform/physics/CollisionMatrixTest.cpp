/*
 * Checks that isolating a layer clears its mask in both directions, leaves other layers meeting,
 * and that a single later SetCollision call reopens one pair for both orders.
 */
#include "platform/physics/CollisionMatrix.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CollisionMatrix, AnIsolatedLayerMeetsNothingUntilAPairIsSet) {
    CollisionMatrix matrix;
    matrix.Isolate(5);
    EXPECT_EQ(matrix.MaskFor(5), LayerMask{0});
    EXPECT_FALSE(matrix.Collides(9, 5)) << "the table stays symmetric";
    EXPECT_TRUE(matrix.Collides(9, 4)) << "other layers keep meeting";
    matrix.SetCollision(5, 9, true);
    EXPECT_EQ(matrix.MaskFor(5), LayerBit(9));
    EXPECT_TRUE(matrix.Collides(9, 5));
}

}  // namespace
}  // namespace platform
