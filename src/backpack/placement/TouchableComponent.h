// TouchableComponent and TouchableData - what an entity does when a held
// weapon is dragged over it.
//
// TouchableData is a shared asset with two operations, asked in this order
// by the placement system: IsTouchMoved (the held weapon is over the entity;
// true when the entity took the hover) and IsTouchEnded (the weapon was
// released over it). The base answers false to both. Grid tiles use
// GridTileTouchableData, the rotate area RotateAreaTouchableData. Both raise
// the scene's events themselves.
#pragma once

#include <memory>

#include "framework/IComponent.h"

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::BackPack {

class GameEvent;
class GameStat;

class TouchableData {
public:
    virtual ~TouchableData() = default;
    [[nodiscard]] virtual bool IsTouchMoved(Tessel::Entity& entity, GameStat& gameStat,
                                            GameEvent& gameEvent) const;
    [[nodiscard]] virtual bool IsTouchEnded(Tessel::Entity& entity, GameStat& gameStat,
                                            GameEvent& gameEvent) const;
};

// Over an unlocked tile: raises onGridTileTouchMove(tile).
class GridTileTouchableData : public TouchableData {
public:
    [[nodiscard]] bool IsTouchMoved(Tessel::Entity& entity, GameStat& gameStat,
                                    GameEvent& gameEvent) const override;
    [[nodiscard]] bool IsTouchEnded(Tessel::Entity& entity, GameStat& gameStat,
                                    GameEvent& gameEvent) const override;
};

// Over the rotate area: raises onRotateAreaTouchMove(area).
class RotateAreaTouchableData : public TouchableData {
public:
    [[nodiscard]] bool IsTouchMoved(Tessel::Entity& entity, GameStat& gameStat,
                                    GameEvent& gameEvent) const override;
};

class TouchableComponent
    : public Tessel::Component<TouchableComponent, Tessel::ComponentTypeId::TouchableComponent> {
public:
    std::shared_ptr<const TouchableData> touchableData;
};

}  // namespace kro::BackPack
