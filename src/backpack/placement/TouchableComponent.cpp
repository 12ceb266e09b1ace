/*
 * Answers whether an entity takes a held weapon that hovers over it or is released on it. The
 * hover answers also raise the matching event with the component found on the entity, while the
 * release answers raise nothing and leave the action to the caller.
 */
#include "backpack/placement/TouchableComponent.h"

#include "backpack/areas/InteractiveAreaComponent.h"
#include "backpack/grid/GridTileComponent.h"
#include "framework/Entity.h"
#include "framework/backpack/GameEvent.h"

namespace kro::BackPack {

bool TouchableData::IsTouchMoved(Tessel::Entity& /*entity*/, GameStat& /*gameStat*/,
                                 GameEvent& /*gameEvent*/) const {
    return false;
}

bool TouchableData::IsTouchEnded(Tessel::Entity& /*entity*/, GameStat& /*gameStat*/,
                                 GameEvent& /*gameEvent*/) const {
    return false;
}

bool GridTileTouchableData::IsTouchMoved(Tessel::Entity& entity, GameStat& /*gameStat*/,
                                         GameEvent& gameEvent) const {
    auto* tile = entity.GetComponent<GridTileComponent>();
    // A locked tile refuses the hover silently, so listeners to the event only ever receive
    // unlocked tiles.
    if (tile == nullptr || tile->isLock) return false;
    gameEvent.onGridTileTouchMove.Raise(*tile);
    return true;
}

bool GridTileTouchableData::IsTouchEnded(Tessel::Entity& entity, GameStat& /*gameStat*/,
                                         GameEvent& /*gameEvent*/) const {
    const auto* tile = entity.GetComponent<GridTileComponent>();
    return tile != nullptr && !tile->isLock;
}

// IsTouchEnded is not overridden for this type, so a release over the rotate area gets the base's
// false.
bool RotateAreaTouchableData::IsTouchMoved(Tessel::Entity& entity, GameStat& /*gameStat*/,
                                           GameEvent& gameEvent) const {
    auto* area = entity.GetComponent<RotateAreaComponent>();
    if (area == nullptr) return false;
    gameEvent.onRotateAreaTouchMove.Raise(*area);
    return true;
}

}  // namespace kro::BackPack
