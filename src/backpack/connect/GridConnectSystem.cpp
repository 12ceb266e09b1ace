/*
 * Spawns, hides and removes the connector pieces as weapons are placed, dragged and picked up.
 * Placing a weapon turns its tiles into cells, finds the neighbouring pairs and takes one pooled
 * connector for each. The ownerWeapon stored on a connector is how a later pick-up finds it, and
 * the stored pair is how a hover decides whether to hide it. Hiding is temporary, so each handler
 * that follows a hover first shows all connectors again.
 */
#include "backpack/connect/GridConnectSystem.h"

#include <algorithm>

#include "backpack/SceneAccess.h"
#include "backpack/connect/GridConnectComponent.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "data/master/ResourcesData.h"
#include "framework/EntityManager.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/GameFunction.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::BackPack {

void GridConnectSystem::SetupEvents() {
    gameEvent->onWeaponTouchBegin.Append([this](GridWeaponComponent& weapon) { RemoveGridConnects(weapon); });
    gameEvent->onWeaponTouchEntityMoved.Append([this](GridWeaponComponent& weapon, Tessel::Entity* entity) {
        OnWeaponTouchEntityMoved(weapon, entity);
    });
    // Shared by a drop on the grid and by a placement restored on loading, so both build their
    // connectors in the same way.
    const auto put = [this](GridWeaponComponent& weapon) {
        ShowAllGridConnects();
        SpawnGridConnects(weapon);
    };
    gameEvent->onWeaponPutGridTile.Append(put);
    gameEvent->onFinishWeaponPlaceLoading.Append(put);
    // A drop that ends the hold (a weapon flying back to the shop raises no put) must not leave the
    // connectors it hovered hidden.
    gameEvent->onWeaponTouchEnded.Append([this](GridWeaponComponent&) { ShowAllGridConnects(); });
}

void GridConnectSystem::ShowAllGridConnects() {
    entityManager->Foreach<GridConnectGroup>([](GridConnectGroup& group) {
        if (group.data1->graphic != nullptr) group.data1->graphic->SetActive(true);
    });
}

void GridConnectSystem::SpawnGridConnects(GridWeaponComponent& weapon) {
    if (!weapon.itemStatus) return;
    const auto& prefabs = Resources().gridConnectPrefab;
    const int tierIndex = weapon.itemStatus->tier - 1;
    // Tier 1 uses entry 0; a tier outside the table gets no connectors.
    if (tierIndex < 0 || tierIndex >= static_cast<int>(prefabs.size())) return;
    const platform::SceneObject* prefab = prefabs[static_cast<std::size_t>(tierIndex)];
    // The pool spawns from an EntityComponent, so a template without one cannot be used.
    const auto* holder = prefab != nullptr ? prefab->GetComponent<EntityComponent>() : nullptr;
    if (holder == nullptr) return;

    cells.clear();
    // The cells are listed in the order of useTiles, so the indices in each pair are valid for
    // both lists.
    for (const GridTileComponent* tile : weapon.useTiles) cells.push_back(gameStat->CellOf(*tile));
    GetNeighborPairs(cells, gameStat->searchDirection, pairs);
    for (const auto& [first, second] : pairs) {
        GridTileComponent* a = weapon.useTiles[static_cast<std::size_t>(first)];
        GridTileComponent* b = weapon.useTiles[static_cast<std::size_t>(second)];
        Tessel::Entity& entity = gameFunction->onSpawnEntityFromPool(*holder);
        auto* connect = entity.GetComponent<GridConnectComponent>();
        if (connect == nullptr) {
            entity.gameObject->SetActive(false);  // not a connector template: straight back to the pool
            continue;
        }
        // A pooled connector may have gone back hidden.
        if (connect->graphic != nullptr) connect->graphic->SetActive(true);
        connect->ownerWeapon = &weapon;
        entity.transform->SetParent(&gameStat->gridParent->GetTransform());
        // The world position is set after the parent, so it holds whatever the parent's transform
        // is. It is the midpoint of both tiles: x values of 1 and 2 give 1.5.
        entity.transform->SetPosition(
            (a->owner()->transform->Position() + b->owner()->transform->Position()) * 0.5F);
        connect->pair = {a, b};
        // Raised last, so listeners receive a connector whose owner, position and pair are already
        // filled in.
        gameEvent->onSpawnedEntity.Raise(entity);
    }
}

void GridConnectSystem::RemoveGridConnects(const GridWeaponComponent& weapon) {
    removed.clear();
    entityManager->Foreach<GridConnectGroup>([this, &weapon](GridConnectGroup& group) {
        if (group.data1->ownerWeapon == &weapon) removed.push_back(group.data1);
    });
    // Removal changes the group, so it happens after the walk.
    for (GridConnectComponent* connect : removed) {
        // Cleared before the entity is given up; otherwise a pooled connector would still match
        // this weapon at a later pick-up.
        connect->ownerWeapon = nullptr;
        connect->pair = {nullptr, nullptr};
        gameEvent->onRemovedEntity.Raise(*connect->owner());
    }
}

// Shows everything first to undo the previous hover, then hides the connectors under the held
// weapon if it cannot be placed there.
void GridConnectSystem::OnWeaponTouchEntityMoved(const GridWeaponComponent& weapon, Tessel::Entity* entity) {
    ShowAllGridConnects();
    const auto* tile = entity != nullptr ? entity->GetComponent<GridTileComponent>() : nullptr;
    if (tile == nullptr) return;
    const platform::Vec3i cell = gameStat->CellOf(*tile);
    // If the weapon fits as it is held, or a rotation that fits is found (index 0 or above), the
    // connectors stay visible.
    if (gameStat->CanPlaceObjectAt(cell, weapon.CurrentShape()) ||
        gameStat->PredictRotateWeaponIndex(weapon, cell) >= 0)
        return;
    gameStat->GetGridTileAtPosition(cell, weapon.CurrentShape(), footprint);
    const auto covered = [this](const GridTileComponent* t) {
        return std::find(footprint.begin(), footprint.end(), t) != footprint.end();
    };
    entityManager->Foreach<GridConnectGroup>([&covered](GridConnectGroup& group) {
        GridConnectComponent& connect = *group.data1;
        // One covered end is enough: if the footprint includes tile B but not C, the connector
        // between B and C is hidden too.
        if (connect.graphic != nullptr && (covered(connect.pair.first) || covered(connect.pair.second)))
            connect.graphic->SetActive(false);
    });
}

}  // namespace kro::BackPack
