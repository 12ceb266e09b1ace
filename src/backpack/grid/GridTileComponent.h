// GridTileComponent - one tile of the backpack grid: locked or unlocked, in
// use by a placed weapon or free, and the graphics it shows for each look and
// under each weapon tier.
//
// Tiles are level entities of the backpack scene, children of the grid
// parent; their cell comes from the scene's GridLayout (GameStat::CellOf).
// A tile goes from locked to unlocked once per run and never back. Graphics
// and the animation controller are parts of the tile's own object tree
// (remapped when a tile template is copied).
#pragma once

#include <vector>

#include "backpack/grid/TileType.h"
#include "framework/IComponent.h"

namespace platform {
class AnimationController;
class SceneObject;
}  // namespace platform

namespace kro::BackPack {

struct TileGraphicPerType {
    TileType tileType = TileType::Normal;
    platform::SceneObject* tileGraphic = nullptr;
};

struct TileGraphicPerTier {
    int tier = 1;
    platform::SceneObject* tileGraphic = nullptr;
};

class GridTileComponent
    : public Tessel::Component<GridTileComponent, Tessel::ComponentTypeId::GridTileComponent> {
public:
    std::vector<TileGraphicPerType> tileObjects;  // one graphic per look
    std::vector<TileGraphicPerTier>
        tierTileObjects;  // one graphic per weapon tier, shown under a placed weapon
    platform::SceneObject* reticleObject = nullptr;  // offered for unlocking; "IsTutorial" on its controller
    bool isLock = false;
    platform::AnimationController* normalTileAnimator = nullptr;  // plays "TileUnlock"
    bool isUsing = false;                                         // a placed weapon covers the tile

    // Shows exactly the graphics of this look (or of this tier) and hides the others.
    void OnSetGraphicPerType(TileType type);
    void OnSetGraphicPerTier(int tier);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
