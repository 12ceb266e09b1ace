/*
 * Picks one template by a drawn list index; an empty list gives nullptr without a draw.
 */
#include "battle/items/ItemType.h"

#include "platform/core/Random.h"

namespace kro::Battle {

const platform::SceneObject* ItemType::Random::Get() const {
    if (prefabs.empty()) return nullptr;
    return prefabs[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(prefabs.size())))];
}

}  // namespace kro::Battle
