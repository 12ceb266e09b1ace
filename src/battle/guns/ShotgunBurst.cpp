#include "battle/guns/ShotgunBurst.h"

#include <cstddef>

namespace kro::Battle::ShotgunBurst {

void Select(std::vector<ShotgunCandidate>& candidates, int burstSize, std::vector<int>& chosen) {
    // A stable insertion sort in place: a cast's hits come nearly in this order already, and a
    // burst fired every few frames must not take a scratch buffer from the heap.
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        ShotgunCandidate moving = candidates[i];
        std::size_t j = i;
        for (; j > 0 && moving.distance < candidates[j - 1].distance; --j) candidates[j] = candidates[j - 1];
        candidates[j] = moving;
    }
    int fired = 0;
    for (int i = 0; i < static_cast<int>(candidates.size()) && fired < burstSize; ++i) {
        if (!candidates[static_cast<std::size_t>(i)].eligible) {
            continue;
        }
        chosen.push_back(i);
        ++fired;
    }
}

platform::Vec3 DirectionTo(const platform::Vec3& muzzle, const platform::Vec3& target) {
    const platform::Vec3 offset = target - muzzle;
    const float length = glm::length(offset);
    return length <= 1e-5F ? platform::Vec3{0, 0, 0} : offset / length;
}

}  // namespace kro::Battle::ShotgunBurst
