// A pose is finite only when all ten of its numbers are: one that is not keeps its object out of
// the step, and a finite one far away or at minus zero must not.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "platform/physics/detail/Poses.h"

namespace physics_test {
namespace {

using platform::physics_detail::WorldPose;

float& Number(WorldPose& pose, std::size_t index) {
    float* numbers[] = {&pose.position.x, &pose.position.y, &pose.position.z, &pose.rotation.w,
                        &pose.rotation.x, &pose.rotation.y, &pose.rotation.z, &pose.scale.x,
                        &pose.scale.y,    &pose.scale.z};
    return *numbers[index];
}

TEST(WorldPose, IsFiniteOnlyWhileEveryNumberIs) {
    constexpr std::size_t kNumbers = 10;
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    const float good[] = {-0.0F, std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min()};
    for (std::size_t i = 0; i < kNumbers; ++i) {
        for (const float value : bad) {
            WorldPose pose;
            Number(pose, i) = value;
            EXPECT_FALSE(pose.IsFinite()) << "number " << i << " = " << value;
        }
        for (const float value : good) {
            WorldPose pose;
            Number(pose, i) = value;
            EXPECT_TRUE(pose.IsFinite()) << "number " << i << " = " << value;
        }
    }
    WorldPose everywhere;
    for (std::size_t i = 0; i < kNumbers; ++i) Number(everywhere, i) = std::numeric_limits<float>::max();
    EXPECT_TRUE(everywhere.IsFinite()) << "the sum of its tests must not overflow";
}

}  // namespace
}  // namespace physics_test
