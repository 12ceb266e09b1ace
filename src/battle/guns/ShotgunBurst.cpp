#include "battle/guns/ShotgunBurst.h"

#include <algorithm>

namespace kro::Battle::ShotgunBurst {

void Select(std::vector<ShotgunCandidate>& candidates, int burstSize, std::vector<int>& chosen) {
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const ShotgunCandidate& a, const ShotgunCandidate& b) { return a.distance < b.distance; });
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
