#include "battle/enemies/FloorPools.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleGroups.h"
#include "battle/BattleResources.h"
#include "battle/components/HitpointComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/MotionAttack.h"
#include "battle/enemies/ObjectThrow.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemDropperComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/items/ItemType.h"
#include "battle/systems/HitpointSystem.h"
#include "framework/ComponentChunk.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameFunction.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {
namespace {

constexpr int kThrownPerThrower = 2;  // the object in hand and the last one, still lying

// What a copy would otherwise allocate the first time it fights: its close-range attacks' hit-collider
// entities, its renderer's room for the overlays and its hold points' room for a thrown object.
void PrepareCopy(Tessel::Entity& copy) {
    if (auto* hitpoint = copy.GetComponent<HitpointComponent>()) HitpointSystem::ReserveOverlays(*hitpoint);
    auto* ai = copy.GetComponent<AIInputComponent>();
    if (ai == nullptr) return;
    for (auto& attack : ai->attackPattern) {
        if (auto* motion = dynamic_cast<MotionAttack*>(attack.Item())) motion->PrepareCollider();
        if (auto* thrown = dynamic_cast<ObjectThrow*>(attack.Item())) thrown->PrepareHoldPoint();
    }
}

// The template's component of a class as its component list holds it (a later one of a class wins, as
// on a copy).
template <class T>
const T* TemplateComponent(const platform::SceneObject& enemy) {
    const T* found = nullptr;
    for (const auto& component : enemy.GetComponent<EntityComponent>()->components) {
        if (const auto* typed = dynamic_cast<const T*>(component.get())) found = typed;
    }
    return found;
}

// Whether collecting the pickup heals the gunman (and so shows a heal flash).
bool Heals(const platform::SceneObject& pickup) {
    const auto* holder = pickup.GetComponent<EntityComponent>();
    const auto* drop = holder != nullptr ? holder->Find<DropItemComponent>() : nullptr;
    return drop != nullptr && dynamic_cast<const Item_FixedHeal*>(drop->itemGetAttribute.Item()) != nullptr;
}

class Needs {
public:
    void Add(const platform::SceneObject* original, int copies) {
        if (original == nullptr || copies <= 0 || original->GetComponent<EntityComponent>() == nullptr)
            return;
        auto found = std::find_if(list.begin(), list.end(),
                                  [original](const PoolNeed& need) { return need.original == original; });
        if (found == list.end()) {
            list.push_back({original, copies});
        } else {
            found->copies += copies;
        }
    }

    void AddPickup(const ItemType* type, int copies, const BattleResources& resources) {
        if (type == nullptr || !type->itemPrefab) return;
        const AItemPrefabGetFunc* getter = type->itemPrefab.Item();
        // A random pickup may take any of its prefabs every time: each may be needed as often.
        if (const auto* random = dynamic_cast<const ItemType::Random*>(getter)) {
            for (const platform::SceneObject* prefab : random->prefabs)
                AddPickupPrefab(prefab, copies, resources);
        } else {
            AddPickupPrefab(getter->Get(), copies, resources);
        }
    }

    void AddPickupPrefab(const platform::SceneObject* prefab, int copies, const BattleResources& resources) {
        Add(prefab, copies);
        // The gunman may collect every heal lying on the floor within one heal flash (it lasts a second).
        if (prefab != nullptr && Heals(*prefab)) Add(resources.healEffectPrefab, copies);
    }

    // The enemy and everything it can drop, `count` times.
    void AddEnemy(const platform::SceneObject* enemy, int count, const BattleResources& resources) {
        if (enemy == nullptr || count <= 0) return;
        Add(enemy, count);
        // An attack shows one warning at a time. A thrower lifts its next object while the last may still
        // lie where it landed, inert until it disappears.
        if (const auto* ai = TemplateComponent<AIInputComponent>(*enemy);
            ai != nullptr && !ai->attackPattern.empty()) {
            Add(resources.attackPredictEffectPrefab_Circle, count);
            Add(resources.attackPredictEffectPrefab_Box, count);
            for (const auto& attack : ai->attackPattern) {
                if (const auto* thrown = dynamic_cast<const ObjectThrow*>(attack.Item()))
                    Add(thrown->throwObjectPrefab, kThrownPerThrower * count);
            }
        }
        const auto* dropper = TemplateComponent<ItemDropperComponent>(*enemy);
        if (dropper == nullptr) return;
        // A tier sets the money and experience a death drops, so a template's own zero says nothing.
        AddPickup(resources.itemType_Money, count, resources);
        AddPickup(resources.itemType_Exp, count, resources);
        for (const ItemDropInfo& info : dropper->otherDropItems)
            AddPickup(info.itemType, count * info.dropNum, resources);
    }

    std::vector<PoolNeed> list;
};

}  // namespace

std::vector<PoolNeed> FloorPoolNeeds(const std::vector<SpawnQueueItem>& schedule,
                                     std::span<platform::SceneObject* const> enemyTemplates,
                                     const kro::Common::FloorData& floor, const BattleResources& resources) {
    Needs needs;
    for (const SpawnQueueItem& item : schedule) {
        const auto id = static_cast<std::size_t>(item.enemySetTable.enemyID);
        if (id < enemyTemplates.size()) {
            needs.AddEnemy(enemyTemplates[id], std::max(1, item.enemySetTable.spawnCount), resources);
        }
    }
    for (const kro::Common::SpawnEnemyInfo& spawner : floor.spawnEnemies) {
        // One roll per interval: the shortest interval bounds the rolls over the floor's clock.
        if (spawner.spawnRate <= 0.0F || spawner.spawnInterval <= 0.0F) continue;
        const int rolls = static_cast<int>(std::ceil(floor.battleTime / spawner.spawnInterval));
        needs.AddEnemy(spawner.enemyPrefab, rolls, resources);
    }
    return needs.list;
}

void FillPools(GameFunction& gameFunction, Tessel::EntityManager& manager,
               const std::vector<PoolNeed>& needs) {
    // Without a pool system every spawn makes a copy nobody reuses: nothing to fill.
    if (gameFunction.onSpawnEntityFromPool.target<decltype(&GameFunction::DefaultSpawnEntity)>() != nullptr)
        return;
    std::vector<Tessel::Entity*> taken;
    std::vector<std::pair<const Tessel::Entity*, int>> kinds;  // a copy of each template, and how many
    for (const PoolNeed& need : needs) {
        const auto& holder = *need.original->GetComponent<EntityComponent>();
        taken.clear();
        for (int i = 0; i < need.copies; ++i) taken.push_back(&gameFunction.onSpawnEntityFromPool(holder));
        for (Tessel::Entity* entity : taken) {
            PrepareCopy(*entity);
            entity->gameObject->SetActive(false);
        }
        if (!taken.empty()) kinds.emplace_back(taken.front(), need.copies);
    }
    // Every copy alive at once beside every instance the chunk has made so far (the peak of what is not
    // pooled by the schedule, the gunman's bullets among them, reached on an earlier floor).
    ForEachBattleChunk(manager, [&kinds](Tessel::ComponentChunk& chunk) {
        std::size_t room = chunk.Groups().size();
        for (const auto& [copy, copies] : kinds) {
            if (chunk.IsTarget(*copy)) room += static_cast<std::size_t>(copies);
        }
        chunk.Reserve(room);
    });
}

}  // namespace kro::Battle
