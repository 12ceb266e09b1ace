#include "framework/ComponentChunk.h"

#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace Tessel {
namespace {

std::string Describe(const Entity& entity) {
    return entity.gameObject != nullptr ? "\"" + entity.gameObject->name + "\"" : "(no object)";
}

float SquaredDistance(const Entity& entity, const platform::Vec3& position) {
    const platform::Vec3 d = entity.transform->Position() - position;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

ComponentChunk::ComponentChunk(std::unique_ptr<ComponentGroup<>> groupModel, int slot)
    : groupSlotID(slot),
      bits(groupModel != nullptr ? groupModel->GetTargetBits()
                                 : ComponentBitOf(kGroupSlots[static_cast<std::size_t>(slot)].target)),
      model(std::move(groupModel)) {}

void ComponentChunk::AddEntity(Entity& entity) {
    if (!IsTarget(entity)) return;
    if (model == nullptr && !BindModel()) return;
    if (Holds(entity)) {
        platform::Log::Error("ComponentChunk " + std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
                             ": entity " + Describe(entity) + " is already registered here; the add is ignored");
        return;
    }
    int& index = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    if (!bannedIndex.empty()) {
        const int k = bannedIndex.back();
        ComponentGroup<>& group = *groups[static_cast<std::size_t>(k)];
        group.entity = &entity;
        index = k;
        group.isActivated = true;
        group.Init(entity);
        bannedIndex.pop_back();
        return;
    }
    std::unique_ptr<ComponentGroup<>> group = model->CloneModel(entity);
    group->entity = &entity;
    index = static_cast<int>(groups.size());
    groups.push_back(std::move(group));
}

void ComponentChunk::RemoveEntity(Entity& entity) {
    if (!IsTarget(entity)) return;
    if (!Holds(entity)) {
        // A second removal without an add in between would put one index on the free list twice.
        platform::Log::Error("ComponentChunk " + std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
                             ": entity " + Describe(entity) + " is not registered here; the removal is ignored");
        return;
    }
    const int k = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    groups[static_cast<std::size_t>(k)]->isActivated = false;
    bannedIndex.push_back(k);
}

void ComponentChunk::OnDestroy() {
    groups.clear();
    bannedIndex.clear();
}

std::vector<Entity*> ComponentChunk::GetEntityCloseToPoint(const platform::Vec3& position, float distance) const {
    std::vector<Entity*> found;
    GetEntityCloseToPoint(position, distance, found);
    return found;
}

void ComponentChunk::GetEntityCloseToPoint(const platform::Vec3& position, float distance,
                                           std::vector<Entity*>& out) const {
    out.clear();
    const float limit = distance * distance;
    for (const auto& group : groups) {
        if (group->isActivated && SquaredDistance(*group->entity, position) <= limit) out.push_back(group->entity);
    }
}

Entity* ComponentChunk::GetClosestEntityToPoint(const platform::Vec3& position) const {
    float best = std::numeric_limits<float>::infinity();
    Entity* result = nullptr;
    for (const auto& group : groups) {
        if (!group->isActivated) continue;
        const float d = SquaredDistance(*group->entity, position);
        if (d < best) {
            best = d;
            result = group->entity;
        }
    }
    return result;
}

Entity* ComponentChunk::GetFirstEntity() const noexcept {
    for (const auto& group : groups) {
        if (group->isActivated) return group->entity;
    }
    return nullptr;
}

bool ComponentChunk::Holds(const Entity& entity) const noexcept {
    const int k = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    if (k < 0 || k >= static_cast<int>(groups.size())) return false;
    const ComponentGroup<>& group = *groups[static_cast<std::size_t>(k)];
    return group.isActivated && group.entity == &entity;
}

void ComponentChunk::CheckClass(const std::type_info& asked) const {
    const ComponentGroup<>& instanceModel = *model;
    if (typeid(instanceModel) == asked) return;
    platform::Log::Error("ComponentChunk " + std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
                         ": its instances are " + typeid(instanceModel).name() + ", not " + asked.name());
    throw std::bad_cast();
}

bool ComponentChunk::BindModel() {
    model = ECSDefinition::CreateGroupModel(groupSlotID);
    if (model != nullptr) return true;
    platform::Log::Error("ComponentChunk " + std::string(kGroupSlots[static_cast<std::size_t>(groupSlotID)].name) +
                         ": no group class is registered for this slot; entity not tracked here");
    return false;
}

}  // namespace Tessel
