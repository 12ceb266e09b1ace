// GridConnectComponent - one connector piece drawn between two orthogonally
// adjacent cells covered by the same placed weapon, so a multi-cell weapon
// reads as one piece. Connectors are pooled entities spawned from the tier's
// template (ResourcesData::gridConnectPrefab); the graphic is part of the
// connector's own tree (remapped on copies), the owner and the pair point into
// the scene and are cleared when the connector goes back to the pool.
// GridConnectGroup is the connectors' group (slot 3).
#pragma once

#include <utility>

#include "framework/ComponentGroup.h"
#include "framework/IComponent.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::BackPack {

class GridTileComponent;
class GridWeaponComponent;

using TilePair = std::pair<GridTileComponent*, GridTileComponent*>;

class GridConnectComponent
    : public Tessel::Component<GridConnectComponent, Tessel::ComponentTypeId::GridConnectComponent> {
public:
    platform::SceneObject* graphic = nullptr;  // shown, or hidden over an impossible drop
    GridWeaponComponent* ownerWeapon = nullptr;
    TilePair pair{nullptr, nullptr};  // the two tiles it joins, in discovery order

    void RemapReferences(const platform::CloneMap& map) override;
};

class GridConnectGroup : public Tessel::ComponentGroup<GridConnectGroup, GridConnectComponent> {
public:
    static constexpr Tessel::GroupSlot kGroupSlot = Tessel::GroupSlot::GridConnectGroup;
};

}  // namespace kro::BackPack
