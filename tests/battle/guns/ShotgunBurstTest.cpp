/*
 * Checks how a shotgun burst picks its targets and aims at them. Select fills a list of indices
 * into the candidates it was given, nearest eligible first and cut at the burst size, so the tests
 * map those indices back to candidates before comparing. DirectionTo is checked on its own with
 * plain vectors. Nothing here needs a battle, a scene or a frame step.
 */
#include <gtest/gtest.h>

#include "battle/guns/ShotgunBurst.h"

namespace kro::Battle {
namespace {

std::vector<float> ChosenDistances(std::vector<ShotgunCandidate> candidates, int burst) {
    std::vector<int> chosen;
    ShotgunBurst::Select(candidates, burst, chosen);
    std::vector<float> distances;
    for (int index : chosen) {
        distances.push_back(candidates[static_cast<std::size_t>(index)].distance);
    }
    return distances;
}

TEST(ShotgunBurst, FiresAtTheNearestEligibleCharactersUpToTheBurst) {
    const std::vector<ShotgunCandidate> five{
        {5, true, {}}, {1, true, {}}, {4, true, {}}, {2, true, {}}, {3, true, {}}};
    EXPECT_EQ(ChosenDistances(five, 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(ChosenDistances(five, 9), (std::vector<float>{1, 2, 3, 4, 5}));

    // Ties keep the order of the cast's hits.
    std::vector<ShotgunCandidate> ties{
        {2, true, {1, 0, 0}}, {1, true, {2, 0, 0}}, {2, true, {3, 0, 0}}, {1, true, {4, 0, 0}}};
    std::vector<int> chosen;
    ShotgunBurst::Select(ties, 4, chosen);
    std::vector<float> order;
    for (int index : chosen) order.push_back(ties[static_cast<std::size_t>(index)].position.x);
    EXPECT_EQ(order, (std::vector<float>{2, 4, 1, 3}));
}

// The hits at 1 and 0.5 are nearer than those at 2 and 3. If they used up the burst of 2, the
// result would be empty.
TEST(ShotgunBurst, IneligibleHitsSpendNothing) {
    const std::vector<ShotgunCandidate> mixed{
        {1, false, {}}, {2, true, {}}, {0.5F, false, {}}, {3, true, {}}};
    EXPECT_EQ(ChosenDistances(mixed, 2), (std::vector<float>{2, 3}));
    EXPECT_TRUE(ChosenDistances({}, 3).empty());
    EXPECT_TRUE(ChosenDistances({{1, false, {}}}, 3).empty());
}

TEST(ShotgunBurst, DirectionIsUnitOrZeroWhenOnTheMuzzle) {
    // The offset is (0, 0, 3) with length 3, so normalising it gives z = 1.
    const platform::Vec3 d = ShotgunBurst::DirectionTo({1, 1, 1}, {1, 1, 4});
    EXPECT_FLOAT_EQ(d.z, 1.0F);
    // The two points are about a millionth apart, which has to count as the same place and give a
    // zero vector, not a unit one.
    EXPECT_FLOAT_EQ(glm::length(ShotgunBurst::DirectionTo({1, 1, 1}, {1, 1, 1.000001F})), 0.0F);
}

}  // namespace
}  // namespace kro::Battle
